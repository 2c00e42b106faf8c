#pragma once
// Values the floor reads from other systems (boosters, rewarded videos,
// prestige, elite store, tutorial, HUD, localisation), and the window
// manager's operations the buildings call. Without the system in the scene
// its value is neutral (no booster, factors of 1, tutorial finished, nothing
// shown); each value has one function here, so a system is reached from one
// place, not from each caller.
#include <string>

#include "boosts/Ads_Controller.h"
#include "boosts/Boosters_Data.h"
#include "boosts/UI_Hud_ADButtons.h"
#include "boosts/UI_Panel_Store.h"
#include "input/TapAnswer.h"
#include "input/TapRule.h"
#include "platform/core/Delegate.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "state/PrestigeController.h"
#include "ui/UI_Panel_Tutorial.h"
#include "ui/UI_Windows.h"

namespace tw {

// Step of the first-time tutorial; -2 means finished (also without a tutorial).
inline int TutorialStartStep() {
    const UI_Panel_Tutorial* tutorial = UI_Panel_Tutorial::Instance();
    return tutorial != nullptr ? tutorial->tutorialStep_start : -2;
}
// A building opens its panel during the start tutorial at the step that asks
// for the tap and at the steps its panel should stay open for (up to
// `lastStep`): a panel closed early, by the back key, opens again instead of
// leaving the tutorial waiting for good.
inline bool TutorialAllowsPanel(int firstStep, int lastStep) {
    const int step = TutorialStartStep();
    return step == -2 || (step >= firstStep && step <= lastStep);
}
inline void IncrementTutorialStepStart() {
    if (UI_Panel_Tutorial* tutorial = UI_Panel_Tutorial::Instance()) {
        tutorial->IncrementTutorialStep_start();
    }
}

// Boosters: CountProfitFromBooster("producer", 0 / 1, idx), the income and
// discount fractions; booster_producer_express_profitStep and _lvl[idx].
inline float ProducerIncomeFraction(int idx) {
    const Boosters_Data* boosters = Boosters_Data::Instance();
    return boosters != nullptr ? boosters->CountProfitFromBooster("producer", 0, idx) : 0.0f;
}
inline float ProducerDiscountFraction(int idx) {
    const Boosters_Data* boosters = Boosters_Data::Instance();
    return boosters != nullptr ? boosters->CountProfitFromBooster("producer", 1, idx) : 0.0f;
}
inline float ProducerExpressProfitStep() {
    const Boosters_Data* boosters = Boosters_Data::Instance();
    return boosters != nullptr ? boosters->booster_producer_express_profitStep : 0.05f;
}
inline int ProducerExpressLvl(int idx) {
    const Boosters_Data* boosters = Boosters_Data::Instance();
    return boosters != nullptr ? boosters->Level("producer", 2, idx) : 0;
}

// Parking boosters: CountProfitFromBooster("parking", 0, 0), the discount
// fraction; booster_parking_express_profitStep and booster_parking_express_lvl.
inline float ParkingDiscountFraction() {
    const Boosters_Data* boosters = Boosters_Data::Instance();
    return boosters != nullptr ? boosters->CountProfitFromBooster("parking", 0, 0) : 0.0f;
}
inline float ParkingExpressProfitStep() {
    const Boosters_Data* boosters = Boosters_Data::Instance();
    return boosters != nullptr ? boosters->booster_parking_express_profitStep : 0.05f;
}
inline int ParkingExpressLvl() {
    const Boosters_Data* boosters = Boosters_Data::Instance();
    return boosters != nullptr ? boosters->booster_parking_express_lvl : 0;
}

// Rewarded-video boosts: multiplier_rev_x2_ad, multiplier_producer_speed,
// multiplier_entrance_speed, multiplier_departure_speed, and their broadcasts.
inline int AdsMultiplier(int Ads_Controller::*multiplier) {
    const Ads_Controller* ads = Ads_Controller::Instance();
    return ads != nullptr ? ads->*multiplier : 1;
}
inline int RevenueMultiplier() { return AdsMultiplier(&Ads_Controller::multiplier_rev_x2_ad); }
inline int ProducerSpeedMultiplier() {
    return AdsMultiplier(&Ads_Controller::multiplier_producer_speed);
}
inline int EntranceSpeedMultiplier() {
    return AdsMultiplier(&Ads_Controller::multiplier_entrance_speed);
}
inline int DepartureSpeedMultiplier() {
    return AdsMultiplier(&Ads_Controller::multiplier_departure_speed);
}
inline Delegate& AdX2Event() { return Ads_Controller::ad_x2_event; }
inline Delegate& AdProducersEvent() { return Ads_Controller::ad_producers_event; }
inline Delegate& AdEntrancesEvent() { return Ads_Controller::ad_entrances_event; }
inline Delegate& AdDeparturesEvent() { return Ads_Controller::ad_departures_event; }

// Elite store: its levels (0 without a store) and its broadcasts.
inline int EliteLvl(int upgrade) {
    const UI_Panel_Store* store = UI_Panel_Store::Instance();
    return store != nullptr ? store->Level(upgrade) : 0;
}
inline int EliteEntryLvl() { return EliteLvl(UI_Panel_Store::kEntry_0); }
inline int EliteExitLvl() { return EliteLvl(UI_Panel_Store::kExit_0); }
inline int EliteConveyorLvl() { return EliteLvl(UI_Panel_Store::kConveyor); }
inline Delegate& ReloadEntrySpeedEvent() { return UI_Panel_Store::reloadEntrySpeed; }
inline Delegate& ReloadExitSpeedEvent() { return UI_Panel_Store::reloadExitSpeed; }
inline Delegate& ChangeWorkersSpeedEvent() { return UI_Panel_Store::changeWorkersSpeed; }
inline Delegate& ReloadConveyorSpeedEvent() { return UI_Panel_Store::reloadConveyorSpeed; }

// PrestigeController's prestigeMultiplier and prestigeLvl; the car model of
// the stands follows the level.
inline double PrestigeMultiplier() {
    const PrestigeController* prestige = PrestigeController::Instance();
    return prestige != nullptr ? prestige->prestigeMultiplier : 1.0;
}
inline int PrestigeLvl() {
    const PrestigeController* prestige = PrestigeController::Instance();
    return prestige != nullptr ? prestige->prestigeLvl : 0;
}

// HUD offer buttons.
inline void ActivateHudButton(int button) {
    if (UI_Hud_ADButtons* buttons = UI_Hud_ADButtons::Instance()) buttons->Activate(button);
}
inline void ActivateProducersbutton() { ActivateHudButton(UI_Hud_ADButtons::kProducers); }
inline void ActivateEntrancesbutton() { ActivateHudButton(UI_Hud_ADButtons::kEntrances); }
inline void ActivateDeparturesbutton() { ActivateHudButton(UI_Hud_ADButtons::kDepartures); }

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
inline std::string TranslatedText(const std::string& key) {
    const Localization* localization = Services::Get().localization;
    return localization != nullptr ? localization->Get(key) : key;
}

}  // namespace tw
