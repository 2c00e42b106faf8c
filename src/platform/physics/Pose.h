#pragma once
#include "platform/core/Math.h"
#include "platform/scene/Transform.h"

namespace tw {

// World position, rotation and scale of a transform, composed the way
// Transform::Position, Rotation and LossyScale compose them. Free of padding,
// so two poses can be compared byte for byte.
struct Pose {
    Vec3 position{0.0f};
    Quat rotation = kIdentityRotation;
    Vec3 scale{1.0f};

    static Pose Of(const Transform& transform);

private:
    static Pose OfChild(const Transform& transform);
};
static_assert(sizeof(Pose) == 40);

// Inline, as most movers have no parent: their pose is their local values.
inline Pose Pose::Of(const Transform& transform) {
    if (transform.Parent() != nullptr) return OfChild(transform);
    return Pose{transform.localPosition(), transform.localRotation(), transform.localScale()};
}

}  // namespace tw
