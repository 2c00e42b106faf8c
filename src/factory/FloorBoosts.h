#pragma once
// Values the floor reads from systems that arrive later (boosters, rewarded
// videos, prestige, elite store, tutorial, HUD, localisation), and the window
// manager's operations the buildings call. Until a system exists its value is neutral (no booster,
// factors of 1, tutorial finished, nothing shown); each value has one function
// here so the system replaces one place, not its callers.
#include <string>

#include "boosts/Boosters_Data.h"
#include "input/TapRule.h"
#include "platform/core/Delegate.h"
#include "ui/UI_Panel_Tutorial.h"
#include "ui/UI_Windows.h"

namespace tw {

// Step of the first-time tutorial; -2 means finished (also without a tutorial).
inline int TutorialStartStep() {
    const UI_Panel_Tutorial* tutorial = UI_Panel_Tutorial::Instance();
    return tutorial != nullptr ? tutorial->tutorialStep_start : -2;
}
inline void IncrementTutorialStepStart() {
    if (UI_Panel_Tutorial* tutorial = UI_Panel_Tutorial::Instance()) {
        tutorial->IncrementTutorialStep_start();
    }
}

// Boosters: CountProfitFromBooster("producer", 0 / 1, idx), the income and
// discount fractions; booster_producer_express_profitStep and _lvl[idx].
inline float ProducerIncomeFraction(int /*idx*/) { return 0.0f; }
inline float ProducerDiscountFraction(int /*idx*/) { return 0.0f; }
inline float ProducerExpressProfitStep() {
    const Boosters_Data* boosters = Boosters_Data::Instance();
    return boosters != nullptr ? boosters->booster_producer_express_profitStep : 0.05f;
}
inline int ProducerExpressLvl(int idx) {
    const Boosters_Data* boosters = Boosters_Data::Instance();
    if (boosters == nullptr || idx < 0 ||
        idx >= static_cast<int>(boosters->booster_producer_express_lvl.size()))
        return 0;
    return boosters->booster_producer_express_lvl[static_cast<std::size_t>(idx)];
}

// Parking boosters: CountProfitFromBooster("parking", 0, 0), the discount
// fraction; booster_parking_express_profitStep and booster_parking_express_lvl.
inline float ParkingDiscountFraction() { return 0.0f; }
inline float ParkingExpressProfitStep() { return 0.05f; }
inline int ParkingExpressLvl() { return 0; }

// Rewarded-video boosts: multiplier_rev_x2_ad, multiplier_producer_speed,
// multiplier_entrance_speed, multiplier_departure_speed, and their broadcasts.
inline int RevenueMultiplier() { return 1; }
inline int ProducerSpeedMultiplier() { return 1; }
inline int EntranceSpeedMultiplier() { return 1; }
inline int DepartureSpeedMultiplier() { return 1; }
inline Delegate& AdX2Event() {
    static Delegate event;
    return event;
}
inline Delegate& AdProducersEvent() {
    static Delegate event;
    return event;
}
inline Delegate& AdEntrancesEvent() {
    static Delegate event;
    return event;
}
inline Delegate& AdDeparturesEvent() {
    static Delegate event;
    return event;
}

// Elite store: lvl_booster_Entry_0, lvl_booster_Exit_0 and their notifications.
inline int EliteEntryLvl() { return 0; }
inline int EliteExitLvl() { return 0; }
inline Delegate& ReloadEntrySpeedEvent() {
    static Delegate event;
    return event;
}
inline Delegate& ReloadExitSpeedEvent() {
    static Delegate event;
    return event;
}

// Elite store: changeWorkersSpeed, raised when the workers' speed changes.
inline Delegate& ChangeWorkersSpeedEvent() {
    static Delegate event;
    return event;
}

// Elite store: lvl_booster_Conveyor and its notification.
inline int EliteConveyorLvl() { return 0; }
inline Delegate& ReloadConveyorSpeedEvent() {
    static Delegate event;
    return event;
}

inline double PrestigeMultiplier() { return 1.0; }
// PrestigeController's prestigeLvl; the car model of the stands follows it.
inline int PrestigeLvl() { return 0; }

// HUD boost buttons.
inline void ActivateProducersbutton() {}
inline void ActivateEntrancesbutton() {}
inline void ActivateDeparturesbutton() {}

// Window manager: the panels a tap on a building opens. A booth's panel shows every booth.
inline void OpenProducerPanel(int idx) {
    if (UI_Windows* windows = UI_Windows::Instance()) windows->Panel_Producer_Open(idx);
}
inline void OpenEntrancePanel(int /*idx*/) {
    if (UI_Windows* windows = UI_Windows::Instance()) windows->Panel_Entrance_Open();
}
inline void OpenDeparturePanel(int /*idx*/) {
    if (UI_Windows* windows = UI_Windows::Instance()) windows->Panel_Departure_Open();
}
inline void OpenRestAreaPanel(int idx) {
    if (UI_Windows* windows = UI_Windows::Instance()) windows->Panel_Restarea_Open(idx);
}
inline void OpenParkingPanel() {
    if (UI_Windows* windows = UI_Windows::Instance()) windows->Panel_Parking_Open();
}
inline void OpenOfficePanel() {
    if (UI_Windows* windows = UI_Windows::Instance()) windows->Panel_Office_Open();
}

// The translation of a text key; the key itself while no table is loaded.
inline std::string TranslatedText(const std::string& key) { return key; }

}  // namespace tw
