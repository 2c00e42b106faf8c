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
};

}  // namespace tw
