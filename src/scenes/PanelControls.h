#pragma once
// What the panels' wiring does to their buttons: run a handler on a press,
// and also while the button is held (ButtonHoldController's repeats).
#include <functional>

#include "platform/ui/UiButton.h"
#include "ui/ButtonHoldController.h"

namespace tw {

inline void OnPress(UiButton& button, const void* owner, const std::function<void()>& handler) {
    button.onPress.Subscribe(owner, handler);
}

inline void OnPressAndHold(UiButton& button, const void* owner,
                           const std::function<void()>& handler) {
    OnPress(button, owner, handler);
    ButtonHoldController& hold = button.gameObject().AddComponent<ButtonHoldController>();
    hold.button = button;
    hold.onLongClick.Subscribe(owner, handler);
}

}  // namespace tw
