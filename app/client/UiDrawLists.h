#pragma once
// One frame's interface in three draw lists, drawn in this order under ImGui's
// own windows (the developer overlay): the labels over the 3D scene, the
// backdrop (the full-screen panels, under the HUD) and the layers in front.
// A panel that has slid in changes seldom: kept apart, the renderer can draw
// it from the picture of an earlier frame (UiBackdropCache).
#include <imgui.h>

#include <vector>

namespace tw {

class UiDrawLists {
public:
    UiDrawLists();  // within an ImGui context

    // Empties the lists for a new frame; call after ImGui::NewFrame.
    void Reset();
    ImDrawList& world() { return world_; }
    ImDrawList& backdrop() { return backdrop_; }
    const ImDrawList& backdrop() const { return backdrop_; }
    ImDrawList& front() { return front_; }
    int VertexCount() const;
    // The frame to draw: these lists (those with anything in them), then ImGui's.
    // Valid until the next call.
    ImDrawData& Under(const ImDrawData& imgui);
    // `frame` (ImGui's frame figures) drawing these lists, in this order.
    static void Point(ImDrawData& frame, std::vector<ImDrawList*>& lists);

private:
    ImDrawList world_;
    ImDrawList backdrop_;
    ImDrawList front_;
    std::vector<ImDrawList*> frameLists_;
    ImDrawData frame_;
};

}  // namespace tw
