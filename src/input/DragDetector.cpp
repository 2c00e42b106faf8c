/*
 * Measures how far the held pointer is from where it went down and latches the result, so moving
 * back to the start does not turn a drag into a tap.
 */
#include "input/DragDetector.h"

#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"

namespace tw {

DragDetector* DragDetector::instance_ = nullptr;

void DragDetector::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void DragDetector::Update() {
    const InputState& input = scene().input();
    if (input.pointerDown) mousePos_start = input.pointerPosition;
    if (input.pointerHeld) {
        mousePos_end = input.pointerPosition;
        // Integer division: a height of 1920 gives 19 pixels.
        const int threshold = static_cast<int>(input.screenSize.y) / 100;
        if (glm::distance(mousePos_start, mousePos_end) > static_cast<float>(threshold))
            drag = true;
    }
    if (input.pointerUp) {
        drag = false;
        mousePos_start = mousePos_end = Vec2(0.0f);
    }
}

}  // namespace tw
