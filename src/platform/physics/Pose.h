#pragma once
#include "platform/core/Math.h"

namespace tw {

class Transform;

// World position, rotation and scale of a transform, composed the way
// Transform::Position, Rotation and LossyScale compose them. Free of padding,
// so two poses can be compared byte for byte.
struct Pose {
    Vec3 position{0.0f};
    Quat rotation = kIdentityRotation;
    Vec3 scale{1.0f};

    static Pose Of(const Transform& transform);
};
static_assert(sizeof(Pose) == 40);

}  // namespace tw
