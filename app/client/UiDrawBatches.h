#pragma once
// One frame's ImGui draw data sorted for drawing with a depth buffer. Every
// vertex gets its place in the whole frame (the vertex shader turns it into a
// depth: later is nearer). Triangles that cover what lies under them (a solid
// colour of full alpha, no glyph) go to the opaque draws, front to back and
// merged by clip rect: with depth written, their order no longer matters, and
// anything they hide, opaque or blended, is rejected before its pixels are
// shaded. The other triangles stay in ImGui's order for blending. On software
// GL this takes the dim, the panel and the cards under the cards' own fill off
// the bill; the picture is the same as drawing everything in order, blended.
#include <imgui.h>

#include <cstdint>
#include <vector>

namespace tw {

class UiDrawBatches {
public:
    struct Draw {
        ImVec4 clip;                    // ImGui's clip rect, in display coordinates
        ImTextureID texture = nullptr;  // none: plain colour
        std::size_t first = 0;          // into indices()
        std::size_t count = 0;
    };

    // `solid` is the texture whose `whiteUv` reads plain white (the font atlas).
    void Build(const ImDrawData& data, ImTextureID solid, ImVec2 whiteUv);

    const std::vector<ImDrawVert>& vertices() const { return vertices_; }
    // Into vertices(): the opaque draws' first, then the blended draws'.
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Draw>& opaque() const { return opaque_; }
    const std::vector<Draw>& blended() const { return blended_; }

private:
    struct Group {
        ImVec4 clip;
        std::vector<std::uint32_t> indices;
    };
    void AddList(const ImDrawList& list, ImTextureID solid, ImVec2 whiteUv);
    void AddOpaque(const ImVec4& clip, const std::uint32_t* triangle);
    // Runs of plain and of textured triangles, each its own draw.
    void AddBlended(const ImDrawCmd& cmd, ImTextureID texture, const std::uint32_t* triangle);
    void Flatten();

    std::vector<ImDrawVert> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Draw> opaque_;
    std::vector<Draw> blended_;
    std::vector<Group> groups_;  // opaque triangles by clip, built back to front
    std::vector<std::uint32_t> blendedIndices_;
    bool runOpen_ = false;  // the last blended draw may take more of this command
};

}  // namespace tw
