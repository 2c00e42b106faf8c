#pragma once
#include "platform/core/Delegate.h"
#include "platform/ui/UiSelectable.h"

namespace tw {

// A press-and-release control. onDown and onUp bracket every press (hold
// helpers time them); onPress runs only for a release over the button.
class UiButton : public UiSelectable {
public:
    Delegate onPress;
    Delegate onDown;
    Delegate onUp;

    // Presses it as a click would (scripted players, tests); false when not interactable.
    bool Press();

protected:
    void OnPointerDown(Vec2 screenPoint) override;
    void OnPointerUp(bool click) override;
};

}  // namespace tw
