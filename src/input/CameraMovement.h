#pragma once
// A one-finger pan for an orthographic camera (the scene's camera): while
// exactly one touch is down and it has moved more than minMoveDistance
// (screen width / 50 pixels) from where it began, the camera moves so that,
// for a camera looking straight down, the ground follows the finger one to
// one. Two or more fingers never pan. MainScene pans with TouchCamera; this
// mover serves scenes with a plain orthographic camera.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tw {

class Camera;

class CameraMovement : public Component {
public:
    Vec3 worldStartPoint{0.0f}, worldEndPoint{0.0f}, cameraStartPoint{0.0f}, cameraEndPoint{0.0f};
    float CameraOffsetLEFT = 0.0f, CameraOffsetRIGHT = 0.0f, CameraOffsetUP = 0.0f,
          CameraOffsetDOWN = 0.0f;
    float cameraDistance = 0.0f;
    Vec2 worldDelta{0.0f};
    bool cameraMoving = false;
    float minMoveDistance = 0.0f;
    Vec2 lastWorldPosition{0.0f};
    Vec2 lastCameraPosition{0.0f};
    Camera* cam = nullptr;
    bool zoomed = false;
    float speed = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace tw
