/*
 * Turns a held pointer into a series of onLongClick calls. While the component is enabled, the
 * button's down and up events set and clear the holding flag, and Update performs the repeats that
 * have fallen due, asking NextAfter for each following time.
 */
#include "ui/ButtonHoldController.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace tw {

namespace {

// Frame times add up in float: a repeat due at 0.4 s counts in the frame that reaches 0.39999.
constexpr double kSlack = 1e-4;

}  // namespace

void ButtonHoldController::OnEnable() {
    if (!button) button = gameObject().GetComponent<UiButton>();
    if (UiButton* b = button.Get()) {
        b->onDown.Subscribe(this, [this] { PointerDown(); });
        b->onUp.Subscribe(this, [this] { PointerUp(); });
    }
}

// Disabling counts as a release. Otherwise a hold cut off here would go on after re-enabling with
// its old press time, and Update would fire the whole backlog at once.
void ButtonHoldController::OnDisable() {
    if (UiButton* b = button.Get()) {
        b->onDown.Unsubscribe(this);
        b->onUp.Unsubscribe(this);
    }
    PointerUp();
}

void ButtonHoldController::PointerDown() {
    holding_ = true;
    pressedAt_ = scene().time().time;
    next_ = kSlow.start;
}

void ButtonHoldController::PointerUp() { holding_ = false; }

// The step is capped at the next phase's start. The slack matters at the borders: adding 0.2f four
// times to 0.4f gives a value just under 1.2f, and without it that repeat would still count as
// slow and schedule a second one at 1.2f, practically the same moment.
double ButtonHoldController::NextAfter(double at) {
    if (at + kSlack < kMedium.start) return std::min<double>(at + kSlow.interval, kMedium.start);
    if (at + kSlack < kFast.start) return std::min<double>(at + kMedium.interval, kFast.start);
    return at + kFast.interval;
}

void ButtonHoldController::Update() {
    if (!holding_) return;
    const double held = scene().time().time - pressedAt_;
    // next_ advances along the schedule, not to the current time, so a frame going from 0.5 s to
    // 1.0 s performs the repeats of 0.6, 0.8 and 1.0. holding_ is tested again because a listener
    // may end the hold.
    while (holding_ && held + kSlack >= next_) {
        Repeat();
        next_ = NextAfter(next_);
    }
}

void ButtonHoldController::Repeat() {
    const UiButton* b = button.Get();
    if (b != nullptr && b->IsInteractable()) onLongClick.Invoke();
}

}  // namespace tw
