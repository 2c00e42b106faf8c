/*
 * Relays pointer events and scripted presses to the button's delegates, with onUp ahead of
 * onPress.
 */
#include "platform/ui/UiButton.h"

namespace tw {

bool UiButton::Press() {
    if (!IsInteractable()) return false;
    onPress.Invoke();
    return true;
}

void UiButton::OnPointerDown(Vec2) { onDown.Invoke(); }

void UiButton::OnPointerUp(bool click) {
    onUp.Invoke();
    if (click) onPress.Invoke();
}

}  // namespace tw
