#include "platform/physics/Pose.h"

#include "platform/scene/Transform.h"

namespace tw {

// Walks up the parents with vectors and quaternions only: no matrices are
// built, which keeps the per-frame motion check of every collider cheap.
Pose Pose::Of(const Transform& transform) {
    Pose pose{transform.localPosition(), transform.localRotation(), transform.localScale()};
    for (const Transform* p = transform.Parent(); p != nullptr; p = p->Parent()) {
        pose.position = p->localPosition() + p->localRotation() * (p->localScale() * pose.position);
        pose.rotation = p->localRotation() * pose.rotation;
        pose.scale = p->localScale() * pose.scale;
    }
    return pose;
}

}  // namespace tw
