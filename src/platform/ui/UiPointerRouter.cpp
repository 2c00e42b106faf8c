/*
 * Follows one pointer gesture from press to release. Down picks the control and the scroll area
 * under the point, Move drags the control or hands the gesture to the scroll area, and Up ends the
 * press with or without a click. The targets are held as Refs between frames and tested before
 * use. Wheel steps look up their own scroll area and leave the gesture alone.
 */
#include "platform/ui/UiPointerRouter.h"

#include "platform/input/InputState.h"
#include "platform/ui/UiCanvas.h"

namespace tw {

void UiPointerRouter::Process(const InputState& input) {
    // Down, move and up are handled in this order so that a press and release reported in the same
    // frame still make a whole tap.
    if (input.pointerDown) Down(input.pointerPosition);
    if (active_ && (input.pointerHeld || input.pointerUp)) Move(input.pointerPosition);
    if (input.pointerUp && active_) Up(input.pointerPosition);
    if (input.scrollDelta != 0.0f) Wheel(input.pointerPosition, input.scrollDelta);
}

void UiPointerRouter::Down(Vec2 point) {
    if (active_) CancelPress();  // the release of the last gesture was never seen
    Reset();
    active_ = true;
    pressPoint_ = lastPoint_ = point;
    const int front = canvas_.FrontNodeAt(point);
    if (front < 0) return;
    const std::vector<UiNode>& nodes = canvas_.Nodes();
    const int control = nodes[front].selectableNode;
    const int scroll = nodes[front].scrollNode;
    UiSelectable* selectable = control >= 0 ? nodes[control].selectable : nullptr;
    // Read before any handler runs: handlers may change the tree.
    scroll_ = scroll >= 0 ? nodes[scroll].scrollArea : nullptr;
    if (selectable == nullptr || !selectable->IsInteractable()) return;
    pressed_ = selectable;
    // A control that takes drags keeps the gesture: with no scroll area held, Move cannot cancel
    // the press in favour of scrolling.
    if (selectable->TakesDrag()) scroll_ = nullptr;
    selectable->BeginPress(point);
}

void UiPointerRouter::Move(Vec2 point) {
    // A control disabled while held loses its press without a click, but the gesture goes on and
    // its scroll area may still take over.
    if (pressed_ && !pressed_->IsActiveAndEnabled()) CancelPress();
    if (scrolling_ && scroll_) {
        scroll_->DragBy(point - lastPoint_);
    } else if (scroll_ && glm::length(point - pressPoint_) > canvas_.dragThreshold) {
        CancelPress();
        scrolling_ = true;
        // The first step covers the whole way from the press point: with a threshold of 10 and the
        // pointer 12 pixels away, the content is dragged by 12, not 2.
        scroll_->DragBy(point - pressPoint_);
    } else if (pressed_ && pressed_->TakesDrag()) {
        pressed_->DragPress(point);
    }
    lastPoint_ = point;
}

void UiPointerRouter::Up(Vec2 point) {
    if (UiSelectable* pressed = pressed_.Get()) {
        const int front = canvas_.FrontNodeAt(point);
        const int control = front >= 0 ? canvas_.Nodes()[front].selectableNode : -1;
        const bool over = control >= 0 && canvas_.Nodes()[control].selectable == pressed;
        // A control sliding in moves under a pointer that stays put: that is
        // still a tap on it, unless the pointer now rests on another control.
        const bool stayed = glm::length(point - pressPoint_) <= canvas_.dragThreshold;
        pressed_ = nullptr;
        pressed->EndPress((over || (stayed && control < 0)) && pressed->IsInteractable());
    }
    Reset();
}

void UiPointerRouter::Wheel(Vec2 point, float steps) {
    const int front = canvas_.FrontNodeAt(point);
    const int scroll = front >= 0 ? canvas_.Nodes()[front].scrollNode : -1;
    if (scroll >= 0) canvas_.Nodes()[scroll].scrollArea->Wheel(steps);
}

void UiPointerRouter::CancelPress() {
    UiSelectable* pressed = pressed_.Get();
    pressed_ = nullptr;
    if (pressed != nullptr) pressed->EndPress(false);
}

void UiPointerRouter::Reset() {
    pressed_ = nullptr;
    scroll_ = nullptr;
    active_ = false;
    scrolling_ = false;
}

}  // namespace tw
