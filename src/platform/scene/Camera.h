#pragma once
// The scene's orthographic camera. `orthographicSize` is half the view's
// height in world units; the width follows the screen's aspect.
#include "platform/core/Math.h"

namespace tw {

class Camera {
public:
    Vec3 position{0.0f, 20.0f, -20.0f};
    Quat rotation = kIdentityRotation;
    float orthographicSize = 10.0f;
    float nearPlane = 0.1f;
    float farPlane = 500.0f;

    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
    Vec3 Right() const { return rotation * Vec3(1, 0, 0); }
    Vec3 Up() const { return rotation * Vec3(0, 1, 0); }
    // Looks from `position` towards `target`, keeping the world up.
    void LookAt(Vec3 target);

    Mat4 View() const;
    Mat4 Projection(Vec2 screenSize) const;
    // A ray from the near plane through a screen point (pixels, y down).
    Ray ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const;
    // Screen point (pixels, y down) of a world point.
    Vec2 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
};

}  // namespace tw
