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
};
static_assert(sizeof(Pose) == 40);

// Walks up the parents with vectors and quaternions only: no matrices are
// built, which keeps the per-frame motion check of every collider cheap.
// Inline, as most movers have no parent and the walk is then a copy.
inline Pose Pose::Of(const Transform& transform) {
    Pose pose{transform.localPosition(), transform.localRotation(), transform.localScale()};
    for (const Transform* p = transform.Parent(); p != nullptr; p = p->Parent()) {
        pose.position = p->localPosition() + p->localRotation() * (p->localScale() * pose.position);
        pose.rotation = p->localRotation() * pose.rotation;
        pose.scale = p->localScale() * pose.scale;
    }
    return pose;
}

}  // namespace tw
