/*
 * Describes the collider as a local sphere with a non-negative radius.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

namespace tw {

LocalShape SphereCollider::Shape() const {
    return LocalShape{LocalShape::Kind::Sphere, center, Vec3(0.0f), std::abs(radius)};
}

}  // namespace tw
