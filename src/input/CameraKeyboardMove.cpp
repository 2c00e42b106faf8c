#include "input/CameraKeyboardMove.h"

#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"

namespace tw {

void CameraKeyboardMove::Update() {
    const InputState& input = scene().input();
    // Unscaled: a speed boost of the game does not speed up the view.
    const float step = speed * scene().time().unscaledDeltaTime;
    Vec3 move(0.0f);
    if (input.arrowRight) move.x += step;
    if (input.arrowLeft) move.x -= step;
    if (input.arrowDown) move.z -= step;
    if (input.arrowUp) move.z += step;
    transform().SetPosition(transform().Position() + move);
}

}  // namespace tw
