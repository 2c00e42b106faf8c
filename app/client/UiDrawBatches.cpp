/*
 * Sorts a frame's triangles into opaque and blended draws over one shared vertex array. Build
 * copies the lists in order, sends each triangle to AddOpaque or AddBlended, and has Flatten join
 * the results into a single index array. A vertex's position in the array stands for its depth, so
 * vertices must stay in ImGui's order even though the opaque triangles are reordered.
 */
#include "UiDrawBatches.h"

#include <algorithm>

namespace tw {

namespace {

bool SameClip(const ImVec4& a, const ImVec4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

void UiDrawBatches::Build(const ImDrawData& data, ImTextureID solid, ImVec2 whiteUv) {
    vertices_.clear();
    indices_.clear();
    opaque_.clear();
    blended_.clear();
    groups_.clear();
    blendedIndices_.clear();
    runOpen_ = false;
    for (int i = 0; i < data.CmdListsCount; ++i) AddList(*data.CmdLists[i], solid, whiteUv);
    Flatten();
}

void UiDrawBatches::AddList(const ImDrawList& list, ImTextureID solid, ImVec2 whiteUv) {
    // Taken before the append, so it is where this list's vertices start. After a first list of
    // 100 vertices, index 4 of the second becomes 104, plus the command's own vertex offset.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), list.VtxBuffer.begin(), list.VtxBuffer.end());
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.UserCallback != nullptr) continue;  // none are queued
        for (unsigned int e = 0; e + 2 < cmd.ElemCount; e += 3) {
            std::uint32_t triangle[3];
            bool plain = cmd.TextureId == solid;
            bool opaque = plain;
            for (int k = 0; k < 3; ++k) {
                triangle[k] = base + cmd.VtxOffset + list.IdxBuffer[cmd.IdxOffset + e + k];
                const ImDrawVert& v = vertices_[triangle[k]];
                plain = plain && v.uv.x == whiteUv.x && v.uv.y == whiteUv.y;
                // One corner with less than full alpha sends the whole triangle to blending, as
                // with the faded rim of an anti-aliased fill.
                opaque = opaque && plain && (v.col >> IM_COL32_A_SHIFT & 0xFF) == 0xFF;
            }
            if (opaque) {
                AddOpaque(cmd.ClipRect, triangle);
            } else {
                AddBlended(cmd, plain ? nullptr : cmd.TextureId, triangle);
            }
        }
        // The next command may have another clip rect, so it must not extend this one's draw.
        runOpen_ = false;
    }
}

void UiDrawBatches::AddBlended(const ImDrawCmd& cmd, ImTextureID texture,
                               const std::uint32_t* triangle) {
    // Opaque triangles in between do not end a run: they are drawn earlier, and depth decides
    // which blended pixels they hide.
    if (!runOpen_ || blended_.back().texture != texture) {
        blended_.push_back(Draw{cmd.ClipRect, texture, blendedIndices_.size(), 0});
        runOpen_ = true;
    }
    blendedIndices_.insert(blendedIndices_.end(), triangle, triangle + 3);
    blended_.back().count += 3;
}

void UiDrawBatches::AddOpaque(const ImVec4& clip, const std::uint32_t* triangle) {
    // Clips repeat (a panel's elements share its own); the last group is the likeliest.
    auto group = std::find_if(groups_.rbegin(), groups_.rend(),
                              [&clip](const Group& g) { return SameClip(g.clip, clip); });
    if (group == groups_.rend()) {
        groups_.push_back(Group{clip, {}});
        // The push may have moved the groups, so the iterator is taken afresh.
        group = groups_.rbegin();
    }
    group->indices.insert(group->indices.end(), triangle, triangle + 3);
}

// Opaque triangles front to back, so the nearest are drawn first and the rest
// they hide is rejected by the depth test without being shaded.
void UiDrawBatches::Flatten() {
    for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
        const std::size_t first = indices_.size();
        // Steps back by whole triangles and keeps the corner order within each: 0 1 2 3 4 5
        // becomes 3 4 5 0 1 2.
        for (std::size_t t = group->indices.size(); t >= 3; t -= 3) {
            indices_.insert(indices_.end(), group->indices.begin() + static_cast<long>(t - 3),
                            group->indices.begin() + static_cast<long>(t));
        }
        opaque_.push_back(Draw{group->clip, nullptr, first, indices_.size() - first});
    }
    const std::size_t offset = indices_.size();
    indices_.insert(indices_.end(), blendedIndices_.begin(), blendedIndices_.end());
    // Until now these starts counted from the first blended index; the opaque indices placed ahead
    // push them along.
    for (Draw& draw : blended_) draw.first += offset;
}

}  // namespace tw
