/*
 * Closed-interval box tests; PhysicsWorld lists a collider again once its tight bounds are no
 * longer contained in its padded ones.
 */
#pragma once
#include "platform/core/Math.h"

namespace tw {

// World-aligned bounding box; touching boxes overlap.
struct Aabb {
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    bool Contains(const Aabb& o) const {
        return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && o.max.x <= max.x &&
               o.max.y <= max.y && o.max.z <= max.z;
    }
    // Points on a face count as inside; a NaN coordinate fails its comparisons, so the result is
    // false.
    bool Holds(Vec3 p) const {
        return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y && min.z <= p.z &&
               p.z <= max.z;
    }
    Aabb Padded(float margin) const { return Aabb{min - margin, max + margin}; }
};

}  // namespace tw
