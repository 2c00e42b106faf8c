#pragma once
// Turns the frame's pointer into control presses. The pointer going down
// presses the control at or above the frontmost element under it, if that
// control is interactable; going up over the same control clicks it, and so
// does going up where it went down while the control moved away (a panel
// sliding in) and no other control is there. While
// held, a slider follows the pointer; otherwise a scroll area at or above the
// pressed element takes the gesture over once the pointer has moved more than
// the canvas's drag threshold, and the press is cancelled (no click).
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiSelectable.h"

namespace tw {

class InputState;
class UiCanvas;

class UiPointerRouter {
public:
    explicit UiPointerRouter(UiCanvas& canvas) : canvas_(canvas) {}

    void Process(const InputState& input);

private:
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up(Vec2 point);
    void Wheel(Vec2 point, float steps);
    void CancelPress();
    void Reset();

    UiCanvas& canvas_;
    Ref<UiSelectable> pressed_;
    Ref<UiScrollArea> scroll_;
    Vec2 pressPoint_{0.0f};
    Vec2 lastPoint_{0.0f};
    bool active_ = false;     // between the pointer going down and up
    bool scrolling_ = false;  // scroll_ has the gesture
};

}  // namespace tw
