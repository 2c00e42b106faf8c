#pragma once
#include "platform/core/Delegate.h"
#include "platform/ui/UiSelectable.h"

namespace tw {

// An on/off control; a click flips it. onChange handlers read isOn().
class UiSwitch : public UiSelectable {
public:
    Delegate onChange;

    bool isOn() const { return isOn_; }
    // Notifies onChange when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

protected:
    void OnPointerUp(bool click) override;

private:
    bool isOn_ = false;
};

}  // namespace tw
