#pragma once
// Base of the controls the pointer operates (button, switch, slider). The
// canvas's pointer routing calls the press hooks; a control is pressed from
// the pointer going down on it until the pointer goes up or a scroll area
// takes the gesture over.
#include "platform/core/Math.h"
#include "platform/ui/UiComponent.h"

namespace tw {

class UiSelectable : public UiComponent {
public:
    bool interactable = true;

    bool pressed() const { return pressed_; }
    // Own flag, active and enabled, and interactable through every view group above.
    bool IsInteractable() const;

protected:
    void DescribeTo(UiNode& node) override;
    virtual void OnPointerDown(Vec2 /*screenPoint*/) {}
    virtual void OnPointerDrag(Vec2 /*screenPoint*/) {}
    // `click`: released over this control while it is still interactable.
    virtual void OnPointerUp(bool /*click*/) {}
    // A control that follows the drag itself keeps it from an enclosing scroll area.
    virtual bool TakesDrag() const { return false; }

private:
    friend class UiPointerRouter;
    void BeginPress(Vec2 screenPoint);
    void DragPress(Vec2 screenPoint) { OnPointerDrag(screenPoint); }
    void EndPress(bool click);

    bool pressed_ = false;
};

}  // namespace tw
