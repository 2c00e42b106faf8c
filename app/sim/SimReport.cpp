/*
 * Turns a session's final state into a plain text summary, one labelled value or group per line,
 * padded so that the values start in the same column. Print fixes the order of the lines and hands
 * the larger groups to the helpers above it, which write straight to the stream, while the small
 * formatting helpers return strings. The figures come from two places: the session itself, for
 * time, sales, scene, soak and hash, and the game's singletons, for the rest. Those singletons are
 * tested for null before use, so an absent one costs its lines or prints zeros instead of stopping
 * the report.
 */
#include "SimReport.h"

#include <array>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "SimSession.h"
#include "StateDump.h"
#include "WorkerCensus.h"
#include "boosts/Ads_Controller.h"
#include "boosts/Boosters_Data.h"
#include "boosts/UI_Panel_Store.h"
#include "factory/F_Office.h"
#include "parking/Parking_Controller.h"
#include "scenes/SaleTally.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "state/PrestigeController.h"
#include "state/Save_Load.h"
#include "ui/UI_Panel_Quests.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {

namespace {

// Text with a fixed number of decimals: 2.345 with 1 decimal gives "2.3". The buffer bounds the
// result, so anything past 63 characters is cut off.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Fills 16 digits from the right, four bits a pass, and leaves the leading zeros in place, so 255
// gives "00000000000000ff" and two hashes can be compared digit by digit.
std::string Hex(std::uint64_t value) {
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 15];
    return text;
}

// The game's short form first, then the whole number in brackets, because the short form alone
// hides small differences between runs.
std::string Amount(double value) {
    return IntegerSystem::Double_ShortFormat(value, "", true, true) + " (" + Fixed(value, 0) + ")";
}

// Takes a census of the scene at the moment of the call. States without workers are left out, so
// the listed counts still add up to what the census holds by state.
void PrintWorkers(std::ostream& out, Scene& scene) {
    const WorkerCensus census(scene);
    out << "workers              " << census.total() << "\n";
    for (int s = 0; s < WorkerCensus::kStates; ++s) {
        // A state name must not exceed 19 characters: the padding below is an unsigned
        // subtraction. With the two leading spaces the count lands in column 21 like the other
        // values, so a name of 5 letters gets 14 spaces.
        const std::string name = WorkerCensus::StateName(s);
        if (census.InState(s) > 0)
            out << "  " << name << std::string(19 - name.size(), ' ') << census.InState(s) << "\n";
    }
}

void PrintCars(std::ostream& out) {
    const Parking_Controller* lot = Parking_Controller::Instance();
    if (lot == nullptr) return;
    const int places = lot->nrOfAllSpaces;
    const int taken = lot->TakenPlaces();
    out << "cars arrived         " << lot->carsArrived << "\n";
    out << "cars parked          " << lot->carsParked << "\n";
    out << "cars departed        " << lot->carsDeparted << "\n";
    // The guard keeps a lot without places from dividing by zero and prints 0.0 %; 45 taken of 60
    // places prints 75.0 %.
    out << "parking occupancy    " << taken << " / " << places << " places ("
        << Fixed(places > 0 ? 100.0 * taken / places : 0.0, 1) << " %), " << lot->nrOfCars
        << " cars inside the barriers\n";
}

// Joins the levels with single spaces, so 3, 0 and 12 become "3 0 12"; an empty list gives an
// empty string.
std::string Levels(const std::vector<int>& levels) {
    std::string text;
    for (int level : levels) {
        if (!text.empty()) text += ' ';
        text += std::to_string(level);
    }
    return text;
}

// Takes a reference because Print has already checked that the controller exists.
void PrintTimedBoosts(std::ostream& out, const Ads_Controller& ads) {
    out << "boosts               revenue x" << ads.multiplier_rev_x2_ad << " "
        << Ads_Controller::BoostTimeText(ads.timer_rev_x2_ad) << " left, ladder step "
        << ads.revX2Lvl << "/5";
    // The reset time is shown only once the ladder has been climbed; at step 0 there is nothing to
    // reset.
    if (ads.revX2Lvl > 0)
        out << " (resets in " << Ads_Controller::ResetTimeText(ads.timer_rev_x2_reset) << ")";
    out << "\n";
    // An express timer counts here only while its multiplier is 0. With another multiplier the
    // line shows 0 s, whatever the timer holds.
    const std::pair<const char*, int> express[] = {
        {"producers", ads.multiplier_producer_speed == 0 ? ads.timer_producer_speed : 0},
        {"entrances", ads.multiplier_entrance_speed == 0 ? ads.timer_entrance_speed : 0},
        {"departures", ads.multiplier_departure_speed == 0 ? ads.timer_departure_speed : 0},
    };
    out << "  express           ";
    for (const auto& [name, left] : express) out << " " << name << " " << left << " s";
    out << "\n  investor offer     ";
    if (ads.investorButtonShown) {
        out << "shown\n";
    } else {
        out << "in " << ads.timer_investor_ad << " s\n";
    }
}

void PrintLevels(std::ostream& out) {
    if (const Boosters_Data* boosters = Boosters_Data::Instance()) {
        out << "boosters             income " << Levels(boosters->booster_producer_income_lvl)
            << ", discount " << Levels(boosters->booster_producer_discount_lvl) << ", express "
            << Levels(boosters->booster_producer_express_lvl) << "\n";
        out << "  parking            discount " << boosters->booster_parking_discount_lvl
            << ", express " << boosters->booster_parking_express_lvl << "\n";
    }
    // The store gives its levels one at a time, so they are gathered into a vector first to share
    // the formatting of the booster levels.
    if (const UI_Panel_Store* store = UI_Panel_Store::Instance()) {
        std::vector<int> elite;
        for (int u = 0; u < UI_Panel_Store::kUpgrades; ++u) elite.push_back(store->Level(u));
        out << "elite upgrades       " << Levels(elite) << "\n";
    }
}

void PrintOfflineIncome(std::ostream& out) {
    const Save_Load* save = Save_Load::Instance();
    if (save == nullptr) return;
    out << "offline income       ";
    if (save->offlineIncomeReturns.empty()) out << "none";
    // Each return adds its own entry, in the order stored; "none" above appears only when this
    // loop has nothing to print.
    for (const Save_Load::OfflineReturn& back : save->offlineIncomeReturns)
        out << Amount(back.amount) << " after " << back.awaySeconds << " s away; ";
    out << "\n";
}

// The two parts are independent: without a prestige controller the golden workers are still
// printed, and without a database only they are missing.
void PrintPrestige(std::ostream& out) {
    const PrestigeController* prestige = PrestigeController::Instance();
    if (prestige != nullptr) {
        out << "prestige             level " << prestige->prestigeLvl << ", multiplier x"
            << Fixed(prestige->prestigeMultiplier, 2) << "\n";
    }
    const DataBase* db = DataBase::Instance();
    if (db == nullptr) return;
    out << "golden workers       " << db->goldWorkers_buyed << " owned, "
        << db->workers_golden.size() << " in the hall";
    // Both limits matter: the number owned says how many entries are in use, and kProducers stops
    // the index from going past one entry per producer. With none owned no colon is printed; the
    // first entry starts with ": " and later ones with ", ".
    for (int i = 0; i < db->goldWorkers_buyed && i < DataBase::kProducers; ++i) {
        const auto at = static_cast<std::size_t>(i);
        out << (i == 0 ? ": " : ", ") << "level " << db->goldWorkers_lvl[at] << " at producer "
            << db->goldWorkers_specialization[at];
    }
    out << "\n";
}

void PrintTutorial(std::ostream& out) {
    const UI_Panel_Tutorial* tutorial = UI_Panel_Tutorial::Instance();
    if (tutorial == nullptr) return;
    const int step = tutorial->tutorialStep_start;
    out << "start tutorial       "
        << (step == Save_Load::kTutorialFinished ? "finished" : "step " + std::to_string(step))
        << "\n";
}

}  // namespace

// Reads the session as it stands, so call it while the scene is still alive. `wallSeconds` is the
// real duration measured by the caller and serves only the last line.
void SimReport::Print(std::ostream& out, SimSession& session, double wallSeconds) {
    const SaleTally& sales = session.sales();
    const DataBase* db = DataBase::Instance();
    const F_Office* office = F_Office::Instance();
    const double gameSeconds = session.GameSeconds();
    out << "game time            " << Fixed(gameSeconds / 3600.0, 2) << " h\n";
    out << "producers built      " << (office != nullptr ? office->buildedProducersInt : 0) << "\n";
    out << "money                " << Amount(db != nullptr ? db->money : 0.0) << "\n";
    out << "gems                 " << Fixed(db != nullptr ? db->gems : 0.0, 0) << "\n";
    PrintPrestige(out);
    if (UI_Panel_Quests* quests = UI_Panel_Quests::Instance())
        out << "quests claimed       " << quests->ClaimedQuests() << "\n";
    out << "bodies sold          " << sales.sold << "\n";
    out << "average per body     " << Amount(sales.AverageValue()) << "\n";
    out << "complete bodies      " << Fixed(100.0 * sales.CompleteShare(), 1) << " %\n";
    PrintCars(out);
    PrintWorkers(out, session.scene());
    if (const Ads_Controller* ads = Ads_Controller::Instance()) PrintTimedBoosts(out, *ads);
    PrintLevels(out);
    PrintOfflineIncome(out);
    PrintTutorial(out);
    out << "state hash           " << Hex(StateDump::Hash(session)) << "\n";
    // A session that made no soak checks prints no soak line, so an unwatched run cannot be
    // mistaken for one that passed.
    if (const SimSoak& soak = session.soak(); soak.checks() > 0) {
        out << "soak                 " << soak.checks() << " checks, "
            << (soak.failure() ? "FAILED" : "every invariant held")
            << ", longest stay in one state " << Fixed(soak.longestStay() / 60.0, 1) << " min\n";
    }
    // Speed is game time over wall time: 3600 game seconds in 10 real ones print 360 x. A wall
    // time of 0 prints 0 x instead of dividing by it.
    out << "wall time            " << Fixed(wallSeconds, 2) << " s ("
        << Fixed(wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0, 0) << " x real time)\n";
}

}  // namespace tw
