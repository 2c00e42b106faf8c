#include "platform/scene/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tw {

void Camera::LookAt(Vec3 target) {
    const Vec3 forward = glm::normalize(target - position);
    // glm's lookAt looks down -z; our Forward is +z, so build it directly.
    const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), forward));
    const Vec3 up = glm::cross(forward, right);
    rotation = glm::quat_cast(glm::mat3(right, up, forward));
}

Mat4 Camera::View() const {
    // The world is left-handed like the scene data (looking along +z, +x is to
    // the right), so Right() must land on the screen's right: view space is
    // the camera's own axes with forward turned to GL's -z.
    const Mat4 cameraToWorld = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::Projection(Vec2 screenSize) const {
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    const float h = orthographicSize;
    return glm::ortho(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const {
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    const float nx = screenSize.x > 0.0f ? screenPoint.x / screenSize.x * 2.0f - 1.0f : 0.0f;
    const float ny = screenSize.y > 0.0f ? 1.0f - screenPoint.y / screenSize.y * 2.0f : 0.0f;
    const Vec3 origin = position + Right() * (nx * orthographicSize * aspect) +
                        Up() * (ny * orthographicSize) + Forward() * nearPlane;
    return Ray{origin, Forward()};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    const Vec4 clip = Projection(screenSize) * View() * Vec4(world, 1.0f);
    return Vec2((clip.x * 0.5f + 0.5f) * screenSize.x, (0.5f - clip.y * 0.5f) * screenSize.y);
}

}  // namespace tw
