#pragma once
#include <algorithm>

#include "platform/core/Math.h"

namespace tw {

// An axis-aligned rectangle; min inclusive, max exclusive. Empty when min > max on an axis.
struct UiBox {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    UiBox Intersect(const UiBox& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    static UiBox Everything() { return {Vec2(-1e30f), Vec2(1e30f)}; }
    friend bool operator==(const UiBox&, const UiBox&) = default;
};

// a / b per axis, 0 on an axis where b is 0 (a rect scaled flat cannot be moved along it).
inline Vec2 UiDivide(Vec2 a, Vec2 b) {
    return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f};
}

}  // namespace tw
