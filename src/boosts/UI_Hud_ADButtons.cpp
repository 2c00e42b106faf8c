/*
 * Runs the timing and placing of the HUD's offer buttons. Activate appends a button to
 * buttons_active, whose order gives the slots, and starts its Display countdown; Deactivate
 * removes it and sets its cool-down, and both call Layout to slide the buttons into place. One
 * endless Cooldown routine ticks the rest timers once a second and offers extra workers itself,
 * while the other buttons wait for a call to Activate.
 */
#include "boosts/UI_Hud_ADButtons.h"

#include <algorithm>

#include "factory/F_Producer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/UiViewGroup.h"
#include "state/DataBase.h"

namespace tw {

namespace {

bool Known(int button) { return button >= 0 && button < UI_Hud_ADButtons::kButtons; }

std::size_t At(int button) { return static_cast<std::size_t>(button); }

}  // namespace

void UI_Hud_ADButtons::Start() {
    dataBase = DataBase::Instance();
    Layout();
    // A brand-new player sees no offer in the first five minutes.
    const DataBase* db = dataBase.Get();
    const bool newPlayer = db == nullptr || db->sessionNr == 0;
    // The rest timers start at 60 s and count down only once this wait is over, so a new player's
    // earliest offer comes after about 300 + 60 = 360 s, against 60 s for others. A missing
    // database counts as a new player.
    StartRoutine(Cooldown(newPlayer ? kNewPlayerWait : 0.0f));
}

void UI_Hud_ADButtons::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

bool UI_Hud_ADButtons::Shown(int button) const { return SlotOf(button) >= 0; }

int UI_Hud_ADButtons::SlotOf(int button) const {
    const auto found = std::find(buttons_active.begin(), buttons_active.end(), button);
    return found == buttons_active.end() ? -1 : static_cast<int>(found - buttons_active.begin());
}

void UI_Hud_ADButtons::Activate(int button) {
    if (!Known(button) || Shown(button) || timers[At(button)] > 0) return;
    buttons_active.push_back(button);
    Layout();
    // A countdown still asleep from an earlier showing would carry on once running is true again,
    // so it is stopped first; two at once would use up the display time twice as fast.
    if (!running[At(button)]) {
        StopRoutine(display_[At(button)]);
        display_[At(button)] = StartRoutine(Display(button));
    }
}

void UI_Hud_ADButtons::Deactivate(int button) {
    if (!Known(button) || !Shown(button)) return;
    buttons_active.erase(buttons_active.begin() + SlotOf(button));
    timers[At(button)] = kCooldown;
    Layout();
    running[At(button)] = false;  // its countdown ends at its next step
    timers_active[At(button)] = kDisplay;
}

// The first second is taken off before the first wait, so a count of 30 runs out after 29 waits.
// When Deactivate has cleared running from outside, the loop ends at its next step and the check
// after it skips a second Deactivate.
Routine UI_Hud_ADButtons::Display(int button) {
    running[At(button)] = true;
    while (running[At(button)]) {
        int& left = timers_active[At(button)];
        if (left > 0) --left;
        if (left <= 0) break;
        co_await Wait(1.0f);
    }
    if (running[At(button)]) Deactivate(button);
}

int UI_Hud_ADButtons::CountShortOfWorkers() const {
    const DataBase* db = dataBase.Get();
    if (db == nullptr) return 0;
    int sum = 0;
    for (const Ref<F_Producer>& producer : db->producers)
        if (const F_Producer* p = producer.Get()) sum += p->notenoughWorkers;
    return sum;
}

Routine UI_Hud_ADButtons::Cooldown(float firstWait) {
    if (firstWait > 0.0f) co_await Wait(firstWait);
    for (;;) {
        co_await Wait(1.0f);
        for (int& timer : timers)
            if (timer > 0) --timer;
        notEnoughWorkersInProducers = CountShortOfWorkers();
        // A total shortage of 1 brings no offer; it takes at least 2, summed over the producers.
        if (notEnoughWorkersInProducers > 1 && timers[kWorkers] == 0) Activate(kWorkers);
    }
}

// Shown buttons move to their slot (taking the slot's height first when they
// come in from the side); hidden ones slide off to the rest position. A button
// on its way out lets the one that closes up into its slot be pressed through it.
void UI_Hud_ADButtons::Layout() {
    for (int b = 0; b < kButtons; ++b) {
        UiRect* rect = buttons[At(b)].Get();
        if (rect == nullptr) continue;
        const int slot = SlotOf(b);
        if (auto* group = rect->gameObject().GetComponent<UiViewGroup>()) {
            group->alpha = slot >= 0 ? 1.0f : kLeavingAlpha;
            group->interactable = group->blocksRaycasts = slot >= 0;
        }
        // By default a button keeps its height and only moves sideways to the rest position. A
        // shown button whose slot has no configured position gets this target too.
        Vec2 target{position_reset.x, rect->anchoredPosition().y};
        if (slot >= 0 && slot < static_cast<int>(positions.size())) {
            target = positions[static_cast<std::size_t>(slot)];
            // An x of 0 is taken as already in the column: such a button glides to its new height,
            // while any other jumps to that height first and then slides in level.
            if (rect->anchoredPosition().x != 0.0f)
                rect->SetAnchoredPosition({rect->anchoredPosition().x, target.y});
        }
        TweenAnchoredPosition(*rect, target, kSlide, Ease::InOutExpo);
    }
}

}  // namespace tw
