#pragma once
// The interface's shapes on an ImGui draw list, in points: rounded boxes with
// a vertical gradient, soft shadows, ellipses, rings and convex polygons, all
// anti-aliased. Colours are RGBA 0..1 (sRGB); `Shade` lightens or darkens.
#include <imgui.h>

#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiBox.h"

namespace tw {

class UiPainter {
public:
    explicit UiPainter(ImDrawList& list) : list_(list) {}

    static ImU32 Color(Vec4 color);
    // Towards white for amount > 0, towards black for amount < 0; alpha kept.
    static Vec4 Shade(Vec4 color, float amount);
    static Vec4 Grey(Vec4 color, float amount);  // towards its own grey

    // `corners`: ImDrawFlags_RoundCorners*, 0 for all four.
    void Box(const UiBox& box, float radius, Vec4 top, Vec4 bottom, ImDrawFlags corners = 0);
    void Box(const UiBox& box, float radius, Vec4 color) { Box(box, radius, color, color); }
    void Outline(const UiBox& box, float radius, Vec4 color, float thickness);
    // A blurred dark shape under a box, `spread` points wide, offset downwards.
    void Shadow(const UiBox& box, float radius, float spread, float alpha);
    void Ellipse(const UiBox& box, Vec4 top, Vec4 bottom);
    // A ring inside the box, from the top clockwise over `sweep` radians.
    void Ring(const UiBox& box, float thickness, float sweep, Vec4 color);
    void Polygon(const std::vector<Vec2>& points, Vec4 color);

    void PushClip(const UiBox& box);
    void PopClip();
    ImDrawList& list() { return list_; }

private:
    void Gradient(int firstVertex, const UiBox& box, Vec4 top, Vec4 bottom);

    ImDrawList& list_;
};

}  // namespace tw
