/*
 * Spins an object by rebuilding its rotation from the one captured in Start, so rounding errors do
 * not pile up in the quaternion.
 */
#include "factory/Rotate.h"

#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace tw {

void Rotate::Start() { initial_ = transform().localRotation(); }

void Rotate::Update() {
    // Wrapping keeps the angle small: 350 plus a step of 20 gives 10.
    angle_ = std::fmod(angle_ + degreesPerSecond * scene().time().deltaTime, 360.0f);
    transform().SetLocalRotation(glm::angleAxis(glm::radians(angle_), Vec3(0, 1, 0)) * initial_);
}

}  // namespace tw
