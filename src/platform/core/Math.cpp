/*
 * Builds one quaternion from three axis turns; the rightmost factor acts on a vector first.
 */
#include "platform/core/Math.h"

namespace tw {

Quat EulerDegrees(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

}  // namespace tw
