#pragma once
// Where a filled image shows, in screen space (y down): horizontal fills grow
// from the left, vertical from the bottom, radial clockwise from the top.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiBox.h"

namespace tw {

class UiFillGeometry {
public:
    using Polygon = std::vector<Vec2>;

    // The part of `box` a horizontal or vertical fill of `amount` (0..1) shows.
    static UiBox Clip(UiBox box, bool horizontal, float amount);
    // A radial fill of `amount` (0..1) over the box, or over the ellipse inside
    // it, as convex pieces (each at most a quarter turn) around the centre.
    static std::vector<Polygon> Radial(UiBox box, float amount, bool ellipse);
    // The clockwise angle, in radians from the top, a radial fill reaches.
    static float SweepOf(float amount);
};

}  // namespace tw
