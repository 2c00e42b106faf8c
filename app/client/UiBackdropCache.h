#pragma once
// The picture of the interface's backdrop (the full-screen panels, see
// UiDrawLists). A panel that has slid in draws the same list frame after
// frame; once a list comes out the same two frames running, it is drawn once
// into a texture of the window's size, and the texture, one quad, stands in
// for it until the list changes. The texture is drawn over transparent black
// with the interface's usual blending, so it holds colours premultiplied by
// their coverage: laid over what lies under it with (one, one minus alpha), it
// gives what drawing the list there gives (to the byte where the backdrop is
// opaque, within a step of rounding where it is see-through). Where it is
// opaque (OpaqueRegion) it is copied into the window without blending, and
// neither the 3D scene nor what lies under the backdrop need be drawn there.
#include <imgui.h>

#include <vector>

#include "ColourDepthTarget.h"
#include "Gl.h"
#include "OpaqueRegion.h"
#include "platform/core/Math.h"

namespace tw {

class UiBackdropCache {
public:
    UiBackdropCache() = default;
    UiBackdropCache(const UiBackdropCache&) = delete;
    UiBackdropCache& operator=(const UiBackdropCache&) = delete;

    // Keeps this frame's list; true when it is the one kept last frame, at the same size.
    bool Steady(const ImDrawList& list, glm::ivec2 framebuffer);
    // Whether the texture holds the kept list.
    bool held() const { return held_; }
    // Binds the texture's framebuffer, cleared to transparent, for drawing the kept list;
    // false (nothing bound) where the driver cannot make one.
    bool BeginPicture();
    // Back to the framebuffer that was bound before; the texture holds the kept list.
    void EndPicture();
    // Where the held picture is opaque, and the rest of the window.
    const OpaqueRegion& region() const { return region_; }
    // Copies the picture's opaque region into the bound framebuffer.
    void CopyOpaque() const;
    // No backdrop: nothing kept.
    void Forget();
    ImTextureID texture() const;

private:
    struct Command {
        ImVec4 clip;
        ImTextureID texture;
        unsigned int vertexOffset;
        unsigned int indexOffset;
        unsigned int count;
        bool operator==(const Command& other) const;
    };
    bool Same(const ImDrawList& list) const;
    void Keep(const ImDrawList& list);

    OpaqueRegion region_;
    std::vector<unsigned char> pixels_;
    std::vector<ImDrawVert> vertices_;
    std::vector<ImDrawIdx> indices_;
    std::vector<Command> commands_;
    glm::ivec2 size_{0};
    bool held_ = false;
    bool failed_ = false;
    ColourDepthTarget target_;
    GLint previous_ = 0;
};

}  // namespace tw
