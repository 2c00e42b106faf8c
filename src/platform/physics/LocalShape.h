#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace tw {

// A collider's shape in its object's own space, before pose and scale.
// Free of padding, so two shapes can be compared byte for byte.
struct LocalShape {
    enum class Kind : std::uint32_t { Sphere, Box };

    Kind kind = Kind::Sphere;
    Vec3 center{0.0f};
    Vec3 halfExtents{0.0f};  // box
    float radius = 0.0f;     // sphere
};
static_assert(sizeof(LocalShape) == 32);

}  // namespace tw
