/*
 * Adds shapes to one ImGui draw list, in the list's own coordinates. Filled shapes are added in
 * their top colour, then Gradient recolours the vertices they have just appended; the remaining
 * shapes use a single colour. Calls paint in order, so a shadow has to be drawn before the box it
 * belongs to.
 */
#include "UiPainter.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr float kTopAngle = -1.5707963f;  // ImGui's angles run clockwise from +x

ImVec2 Im(Vec2 v) { return ImVec2(v.x, v.y); }

// One segment for each 0.6 of a point of the longer side, within limits: 100 gives 60, 20 is
// raised to 16 and 200 is held at 96.
int EllipseSegments(const UiBox& box) {
    return std::clamp(static_cast<int>(std::max(box.Size().x, box.Size().y) * 0.6f), 16, 96);
}

}  // namespace

ImU32 UiPainter::Color(Vec4 c) {
    const Vec4 k = glm::clamp(c, Vec4(0.0f), Vec4(1.0f));
    return ImGui::ColorConvertFloat4ToU32(ImVec4(k.x, k.y, k.z, k.w));
}

Vec4 UiPainter::Shade(Vec4 c, float amount) {
    const Vec3 target = amount > 0.0f ? Vec3(1.0f) : Vec3(0.0f);
    return Vec4(glm::mix(Vec3(c), target, std::abs(amount)), c.w);
}

// Mixes towards the colour's weighted brightness, so at 1 pure red turns into a grey of 0.299.
Vec4 UiPainter::Grey(Vec4 c, float amount) {
    const float luma = 0.299f * c.x + 0.587f * c.y + 0.114f * c.z;
    return Vec4(glm::mix(Vec3(c), Vec3(luma), amount), c.w);
}

// Recolours everything from `firstVertex` to the end of the list, so the index must be taken just
// before the shape is added and nothing may be added in between. Keeping alpha leaves the
// transparent fringe of ImGui's anti-aliasing intact.
void UiPainter::Gradient(int firstVertex, const UiBox& box, Vec4 top, Vec4 bottom) {
    if (top == bottom) return;
    ImGui::ShadeVertsLinearColorGradientKeepAlpha(
        &list_, firstVertex, list_.VtxBuffer.Size, ImVec2(box.min.x, box.min.y),
        ImVec2(box.min.x, box.max.y), Color(top), Color(bottom));
}

void UiPainter::Box(const UiBox& box, float radius, Vec4 top, Vec4 bottom, ImDrawFlags corners) {
    // At most half the shorter side: a radius of 40 on a box of 100 by 30 becomes 15 and rounds
    // the ends fully.
    const float r = std::clamp(radius, 0.0f, std::min(box.Size().x, box.Size().y) * 0.5f);
    const int first = list_.VtxBuffer.Size;
    // The gradient keeps each vertex's alpha: both ends share the top's.
    list_.AddRectFilled(Im(box.min), Im(box.max), Color(top), r, corners);
    Gradient(first, box, top, bottom);
}

void UiPainter::Outline(const UiBox& box, float radius, Vec4 color, float thickness) {
    const float r = std::clamp(radius, 0.0f, std::min(box.Size().x, box.Size().y) * 0.5f);
    // ImGui centres a stroke on its path, so the path moves in by half the thickness to keep the
    // line inside the box. The radius shrinks with it: 10 with a thickness of 4 gives a path of 8
    // and an outer edge of 10.
    const Vec2 inset(thickness * 0.5f);
    list_.AddRect(Im(box.min + inset), Im(box.max - inset), Color(color),
                  std::max(0.0f, r - thickness * 0.5f), 0, thickness);
}

// The shadow's layers are rings round the box, not whole boxes under it: the
// box hides what lies beneath, and on software GL every blended pixel counts
// (five stacked boxes under the top bar cost more than the 3D scene's floor).
// Only the strip the drop uncovers below the box is filled.
void UiPainter::Shadow(const UiBox& box, float radius, float spread, float alpha) {
    constexpr int kLayers = 5;
    const Vec2 drop(0.0f, spread * 0.35f);
    const float step = spread / kLayers;
    const Vec4 ink(0.05f, 0.07f, 0.12f, alpha);
    // Starts a radius above the bottom edge, so the shadow also shows beside the rounded lower
    // corners.
    Box({Vec2(box.min.x, box.max.y - radius), box.max + drop}, radius, ink);
    for (int i = 1; i <= kLayers; ++i) {
        // `grow` is the middle of a stroke `step` wide, so the rings touch without overlapping. A
        // spread of 20 puts them at 2, 6, 10, 14 and 18, with shares of alpha from 1 down to 0.2.
        const float grow = step * (static_cast<float>(i) - 0.5f);
        const float share = static_cast<float>(kLayers - i + 1) / kLayers;
        list_.AddRect(Im(box.min - Vec2(grow) + drop), Im(box.max + Vec2(grow) + drop),
                      Color(Vec4(Vec3(ink), alpha * share)), radius + grow, 0, step);
    }
}

void UiPainter::Ellipse(const UiBox& box, Vec4 top, Vec4 bottom) {
    const int first = list_.VtxBuffer.Size;
    const Vec2 half = box.Size() * 0.5f;
    list_.PathClear();
    const int segments = EllipseSegments(box);
    // Stops one step short of the full turn, as the fill closes the path itself. With y down the
    // points run clockwise, as the fill needs.
    for (int i = 0; i < segments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / segments;
        list_.PathLineTo(Im(box.Center() + Vec2(std::cos(a), std::sin(a)) * half));
    }
    list_.PathFillConvex(Color(top));
    Gradient(first, box, top, bottom);
}

void UiPainter::Ring(const UiBox& box, float thickness, float sweep, Vec4 color) {
    if (sweep <= 0.0f) return;
    // The stroke's outer edge touches the shorter side: 100 by 80 with a thickness of 10 gives 35.
    // A stroke too thick for the box draws nothing.
    const float radius = std::min(box.Size().x, box.Size().y) * 0.5f - thickness * 0.5f;
    if (radius <= 0.0f) return;
    // A full turn is drawn as a closed circle, since an arc would have two ends meeting at the
    // top. The limit sits just under the full turn to allow for rounding.
    if (sweep >= 6.2831f) {
        list_.AddCircle(Im(box.Center()), radius, Color(color), EllipseSegments(box), thickness);
        return;
    }
    list_.PathClear();
    list_.PathArcTo(Im(box.Center()), radius, kTopAngle, kTopAngle + sweep, EllipseSegments(box));
    list_.PathStroke(Color(color), 0, thickness);
}

void UiPainter::Polygon(const std::vector<Vec2>& points, Vec4 color) {
    // ImGui's anti-aliased fill wants clockwise points on screen (y down).
    float area = 0.0f;
    // Sums twice the signed area, positive for clockwise points: the unit square (0,0), (1,0),
    // (1,1), (0,1) gives 2. A negative sum means the points are walked backwards below.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    list_.PathClear();
    if (area >= 0.0f) {
        for (Vec2 p : points) list_.PathLineTo(Im(p));
    } else {
        for (auto p = points.rbegin(); p != points.rend(); ++p) list_.PathLineTo(Im(*p));
    }
    list_.PathFillConvex(Color(color));
}

// Intersects with the clip already in force, so a nested clip can only narrow it. Each call needs
// its own PopClip.
void UiPainter::PushClip(const UiBox& box) { list_.PushClipRect(Im(box.min), Im(box.max), true); }

void UiPainter::PopClip() { list_.PopClipRect(); }

}  // namespace tw
