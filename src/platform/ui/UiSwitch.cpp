/*
 * Flips a switch on a click and notifies only real changes.
 */
#include "platform/ui/UiSwitch.h"

namespace tw {

void UiSwitch::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onChange.Invoke();
}

void UiSwitch::OnPointerUp(bool click) {
    if (click) SetIsOn(!isOn_);
}

}  // namespace tw
