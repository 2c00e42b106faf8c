#pragma once
// Repeats a button's action while the pointer holds it down: after 0.4 s
// every 0.2 s, from 1.2 s every 0.05 s, from 2.0 s every 0.02 s, each phase
// starting with a repeat of its own; the release stops it all. A repeat that
// finds the button not interactable (the money ran out) is skipped and the
// timing goes on. The button's ordinary press is separate. Repeats fall due
// on the hold's own clock and a long frame performs every one it passed.
#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"

namespace tw {

class ButtonHoldController : public Component {
public:
    struct Phase {
        float start;     // seconds after the press
        float interval;  // between repeats
    };
    static constexpr Phase kSlow{0.4f, 0.2f};
    static constexpr Phase kMedium{1.2f, 0.05f};
    static constexpr Phase kFast{2.0f, 0.02f};

    Delegate onLongClick;
    Ref<UiButton> button;  // on the same object, taken when it is enabled if unset

    bool holding() const { return holding_; }
    void PointerDown();
    void PointerUp();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // When the repeat after one at `at` falls due.
    static double NextAfter(double at);
    void Repeat();

    bool holding_ = false;
    double pressedAt_ = 0.0;  // scene time of the press
    double next_ = 0.0;       // seconds after the press of the next repeat
};

}  // namespace tw
