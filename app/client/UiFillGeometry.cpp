#include "UiFillGeometry.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr float kTurn = 6.28318530718f;
constexpr float kQuarter = kTurn / 4.0f;
constexpr int kEllipseSteps = 12;  // per quarter turn

// The boundary point at a clockwise angle from the top.
Vec2 Boundary(Vec2 centre, Vec2 half, float angle, bool ellipse) {
    const Vec2 d(std::sin(angle), -std::cos(angle));
    if (ellipse) return centre + d * half;
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
}

}  // namespace

UiBox UiFillGeometry::Clip(UiBox box, bool horizontal, float amount) {
    const float t = std::clamp(amount, 0.0f, 1.0f);
    if (horizontal)
        box.max.x = box.min.x + box.Size().x * t;
    else
        box.min.y = box.max.y - box.Size().y * t;
    return box;
}

float UiFillGeometry::SweepOf(float amount) { return std::clamp(amount, 0.0f, 1.0f) * kTurn; }

std::vector<UiFillGeometry::Polygon> UiFillGeometry::Radial(UiBox box, float amount, bool ellipse) {
    std::vector<Polygon> pieces;
    const float sweep = SweepOf(amount);
    const Vec2 centre = box.Center();
    const Vec2 half = box.Size() * 0.5f;
    // A rect's corners lie at these angles in the first quarter (mirrored in the others).
    const float corner = std::atan2(half.x, half.y);
    for (float from = 0.0f; from < sweep - 1e-5f; from += kQuarter) {
        const float to = std::min(from + kQuarter, sweep);
        Polygon piece{centre, Boundary(centre, half, from, ellipse)};
        if (ellipse) {
            const int steps =
                std::max(1, static_cast<int>(std::ceil(kEllipseSteps * (to - from) / kQuarter)));
            for (int s = 1; s < steps; ++s) {
                piece.push_back(Boundary(centre, half, from + (to - from) * s / steps, ellipse));
            }
        } else {
            // Quarters 0 and 2 meet a corner at `corner` past their start, 1 and 3 before their
            // end.
            const int quarter = static_cast<int>(std::round(from / kQuarter));
            const float at = from + (quarter % 2 == 0 ? corner : kQuarter - corner);
            if (at > from && at < to) piece.push_back(Boundary(centre, half, at, ellipse));
        }
        piece.push_back(Boundary(centre, half, to, ellipse));
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace tw
