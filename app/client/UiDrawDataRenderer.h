#pragma once
// Draws ImGui's draw data (the interface, then the developer overlay) into the
// bound framebuffer: the opaque triangles first, writing depth, then the rest
// blended behind the depth test (see UiDrawBatches). Takes the place of
// ImGui's own OpenGL renderer, whose font texture it uses. The frame's list
// named as its backdrop is drawn from a kept picture while it stays the same
// (UiBackdropCache): copied where the picture is opaque, and only the rest of
// the window gets the 3D scene, the lists under the backdrop and the picture
// blended over them.
#include <imgui.h>

#include <functional>
#include <memory>
#include <vector>

#include "Gl.h"
#include "OpaqueRegion.h"
#include "UiBackdropCache.h"
#include "UiDrawBatches.h"
#include "platform/core/Math.h"

namespace tw {

class ShaderProgram;

class UiDrawDataRenderer {
public:
    UiDrawDataRenderer();
    ~UiDrawDataRenderer();
    UiDrawDataRenderer(const UiDrawDataRenderer&) = delete;
    UiDrawDataRenderer& operator=(const UiDrawDataRenderer&) = delete;

    // Lays the 3D scene's picture into the window: everywhere (nullptr) or within the rects.
    using ScenePresenter = std::function<void(const std::vector<PixelRect>* within)>;

    // `backdrop`: one of data's lists (or an empty one, left out of it). `present`,
    // when given, is called first, before anything of the interface is drawn.
    void Render(const ImDrawData& data, const ImDrawList* backdrop = nullptr,
                const ScenePresenter& present = nullptr);
    // The font atlas was made again: a kept picture shows the old glyphs.
    void ForgetBackdrop() { backdrop_.Forget(); }
    // Whether the last frame drew its backdrop from the picture.
    bool backdropFromPicture() const { return fromPicture_; }
    // Whether a picture of the backdrop is held: the next frame likely draws from it.
    bool holdsBackdrop() const { return backdrop_.held(); }

private:
    // Whether the backdrop's kept picture stands in for it this frame (drawn first where needed).
    bool UsePicture(const ImDrawData& data, ImDrawList& backdrop);
    void DrawOverPicture(const ImDrawData& data, ImDrawList** backdrop,
                         const ScenePresenter& present);
    // The picture's quad over the window.
    void PreparePicture(const ImDrawData& data);
    // data's lists [first, last), then `extra` if any.
    const ImDrawData& Lists(const ImDrawData& data, ImDrawList** first, ImDrawList** last,
                            ImDrawList* extra);
    void Draw(const ImDrawData& data);
    // Draws data only within the rects, which do not overlap.
    void DrawWithin(const ImDrawData& data, const std::vector<PixelRect>& rects);
    void Prepare(const ImDrawData& data);
    void Finish() const;
    void Upload();
    void ClearDepth() const;
    void SetUp(const ImDrawData& data, const ShaderProgram& program) const;
    void DrawOpaque(const ImDrawData& data) const;
    void DrawBlended(const ImDrawData& data) const;
    // False when the clip leaves nothing to draw.
    bool Scissor(const ImDrawData& data, const ImVec4& clip) const;
    void Elements(const UiDrawBatches::Draw& draw) const;

    std::unique_ptr<ShaderProgram> solid_;
    std::unique_ptr<ShaderProgram> textured_;
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    UiDrawBatches batches_;
    UiBackdropCache backdrop_;
    ImDrawList picture_;  // the backdrop's quad
    std::vector<ImDrawList*> lists_;
    ImDrawData frame_;
    bool fromPicture_ = false;
    const PixelRect* within_ = nullptr;  // where DrawWithin draws now
    glm::ivec2 framebuffer_{0};
};

}  // namespace tw
