/*
 * Answers queries about boosts, tutorial and panels with fixed neutral values: fractions and
 * levels are 0, multipliers are 1, and opening a panel or activating a button does nothing. A
 * producer index passed in does not change the result.
 */
#include "factory/FloorBoosts.h"

namespace tw {

float FloorBoosts::ProducerIncomeFraction(int) { return 0.0f; }
float FloorBoosts::ProducerDiscountFraction(int) { return 0.0f; }
// The step is nonzero while the level below is 0, so step times level gives 0.05 * 0 = 0.
float FloorBoosts::ProducerExpressProfitStep() { return 0.05f; }
int FloorBoosts::ProducerExpressLvl(int) { return 0; }

int FloorBoosts::RevenueMultiplier() { return 1; }
int FloorBoosts::ProducerSpeedMultiplier() { return 1; }
int FloorBoosts::EntranceSpeedMultiplier() { return 1; }
int FloorBoosts::DepartureSpeedMultiplier() { return 1; }

// Created on the first call and shared by later ones, so subscribing and raising through this
// reference reach the same object. The other event functions work alike.
Delegate& FloorBoosts::ad_x2_event() {
    static Delegate event;
    return event;
}

Delegate& FloorBoosts::ad_producers_event() {
    static Delegate event;
    return event;
}

Delegate& FloorBoosts::ad_entrances_event() {
    static Delegate event;
    return event;
}

Delegate& FloorBoosts::ad_departures_event() {
    static Delegate event;
    return event;
}

int FloorBoosts::EliteEntryLvl() { return 0; }
int FloorBoosts::EliteExitLvl() { return 0; }

Delegate& FloorBoosts::reloadEntrySpeed() {
    static Delegate event;
    return event;
}

Delegate& FloorBoosts::reloadExitSpeed() {
    static Delegate event;
    return event;
}

double FloorBoosts::PrestigeMultiplier() { return 1.0; }
int FloorBoosts::TutorialStartStep() { return kTutorialFinished; }
bool FloorBoosts::TapBlocked() { return false; }

void FloorBoosts::ActivateProducersbutton() {}
void FloorBoosts::ActivateEntrancesbutton() {}
void FloorBoosts::ActivateDeparturesbutton() {}

void FloorBoosts::Panel_Producer_Open(int) {}
void FloorBoosts::Panel_Entrance_Open(int) {}
void FloorBoosts::Panel_Departure_Open(int) {}
void FloorBoosts::Panel_RestArea_Open(int) {}

std::string FloorBoosts::Text(const std::string& key) { return key; }

}  // namespace tw
