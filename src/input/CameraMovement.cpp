/*
 * Pans the scene's camera with a single touch: its begin sets the point the dead zone is measured
 * from, and later moves shift the camera by the travel since the last one handled.
 */
#include "input/CameraMovement.h"

#include "platform/input/InputState.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace tw {

void CameraMovement::Awake() {
    // Whole pixels: a width of 1080 gives 21, not 21.6.
    minMoveDistance = static_cast<float>(static_cast<int>(scene().input().screenSize.x) / 50);
}

void CameraMovement::Start() {
    cam = &scene().camera();
    zoomed = true;
}

void CameraMovement::Update() {
    const InputState& input = scene().input();
    if (input.TouchCount() != 1 || cam == nullptr) return;
    const Touch& touch = input.touches.front();
    switch (touch.phase) {
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            cameraMoving = false;
            return;
        case TouchPhase::Began:
            cameraStartPoint = Vec3(touch.position, 0.0f);
            lastCameraPosition = touch.position;
            return;
        case TouchPhase::Stationary:
            return;
        case TouchPhase::Moved:
            break;
    }
    // lastCameraPosition stays at the start until the threshold is passed, so the first pan step
    // makes up for the held-back travel.
    if (!cameraMoving && glm::distance(touch.position, Vec2(cameraStartPoint)) <= minMoveDistance)
        return;
    cameraMoving = true;
    // Screen y grows downwards, the camera's up upwards.
    const Vec2 pixels = lastCameraPosition - touch.position;
    // At size 10 and a height of 2000 pixels, one pixel is 0.01 units.
    const float unitsPerPixel = 2.0f * cam->orthographicSize / input.screenSize.y;
    cam->position += (cam->Right() * pixels.x - cam->Up() * pixels.y) * unitsPerPixel;
    lastCameraPosition = touch.position;
}

}  // namespace tw
