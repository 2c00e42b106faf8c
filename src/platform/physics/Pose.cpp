#include "platform/physics/Pose.h"

namespace tw {

// Walks up the parents with vectors and quaternions only: no matrices are
// built, which keeps the motion check of every collider cheap.
Pose Pose::OfChild(const Transform& transform) {
    Pose pose{transform.localPosition(), transform.localRotation(), transform.localScale()};
    for (const Transform* p = transform.Parent(); p != nullptr; p = p->Parent()) {
        pose.position = p->localPosition() + p->localRotation() * (p->localScale() * pose.position);
        pose.rotation = p->localRotation() * pose.rotation;
        pose.scale = p->localScale() * pose.scale;
    }
    return pose;
}

}  // namespace tw
