#pragma once
// Locks a button while the start tutorial runs: it is pressable once the
// tutorial has ended (-2) or at the one step that asks for it
// (whenActive_Tut_start), e.g. a panel's close button at the step that waits
// for the panel to close. It follows the tutorial while active, and catches up
// when it becomes active again.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class UiButton;

class ButtonBlock : public Component {
public:
    Ref<UiButton> button;
    int whenActive_Tut_start = -2;
    int actualTutStep = -2;

    void Awake() override;
    void OnEnable() override;

private:
    void Follow(int step);
};

}  // namespace tw
