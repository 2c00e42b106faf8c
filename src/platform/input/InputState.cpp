/*
 * Records pointer changes as one-frame edges plus a lasting held state. A press and release within
 * one frame leave both edges set and held false, so the tap is still seen.
 */
#include "platform/input/InputState.h"

#include <algorithm>

namespace tw {

void InputState::PressPointer(Vec2 position) {
    pointerPosition = position;
    pointerDown = true;
    pointerHeld = true;
}

void InputState::MovePointer(Vec2 position) { pointerPosition = position; }

void InputState::ReleasePointer(Vec2 position) {
    pointerPosition = position;
    pointerUp = true;
    pointerHeld = false;
}

void InputState::EndFrame() {
    pointerDown = false;
    pointerUp = false;
    backKey = false;
    scrollDelta = 0.0f;
    // Finished touches must go before the loop below overwrites their phase, or they would stay as
    // stationary fingers.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.0f);
    }
}

}  // namespace tw
