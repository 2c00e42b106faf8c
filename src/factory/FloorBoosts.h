#pragma once
// What the factory floor reads of collaborators that arrive later: boosters,
// rewarded-video boosts, the elite store, prestige, the tutorial, touch input,
// the HUD, the panels and the localisation service. Until each lands, its
// answer here is the neutral one (no booster, factors of 1, tutorial finished,
// nothing shown), so the floor runs whole; a later change replaces one
// function here, not its callers.
#include <string>

#include "platform/core/Delegate.h"

namespace tw {

class FloorBoosts {
public:
    static constexpr int kTutorialFinished = -2;

    // Boosters: CountProfitFromBooster("producer", 0 / 1, idx).
    static float ProducerIncomeFraction(int idx);
    static float ProducerDiscountFraction(int idx);
    // booster_producer_express_profitStep and booster_producer_express_lvl[idx].
    static float ProducerExpressProfitStep();
    static int ProducerExpressLvl(int idx);

    // Rewarded-video boosts: multiplier_rev_x2_ad, multiplier_producer_speed,
    // multiplier_entrance_speed, multiplier_departure_speed.
    static int RevenueMultiplier();
    static int ProducerSpeedMultiplier();
    static int EntranceSpeedMultiplier();
    static int DepartureSpeedMultiplier();
    static Delegate& ad_x2_event();
    static Delegate& ad_producers_event();
    static Delegate& ad_entrances_event();
    static Delegate& ad_departures_event();

    // Elite store: lvl_booster_Entry_0, lvl_booster_Exit_0 and their notifications.
    static int EliteEntryLvl();
    static int EliteExitLvl();
    static Delegate& reloadEntrySpeed();
    static Delegate& reloadExitSpeed();

    static double PrestigeMultiplier();
    // tutorialStep_start of the first-time tutorial.
    static int TutorialStartStep();

    // A tap does not count: a drag, the pointer over an interface element, or
    // a full-screen panel open.
    static bool TapBlocked();

    // HUD boost buttons (ActivateProducersbutton and its two twins).
    static void ActivateProducersbutton();
    static void ActivateEntrancesbutton();
    static void ActivateDeparturesbutton();

    // Window manager: the panels a tap on a building opens.
    static void Panel_Producer_Open(int idx);
    static void Panel_Entrance_Open(int idx);
    static void Panel_Departure_Open(int idx);
    static void Panel_RestArea_Open(int idx);

    // The translation of a text key (the key itself while no table is loaded).
    static std::string Text(const std::string& key);
};

}  // namespace tw
