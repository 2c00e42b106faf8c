/*
 * Turns a watched video or a gem purchase into a reward and runs the timers behind the rewards. A
 * video goes from ShowRewardedVideo to the polling RewardCheck, which opens the reward window; a
 * claim then enters at Rewarded_ClaimReward and is sent on by its kind. Countdowns are routines
 * that take one second per pass from member timers, so adding to a timer lengthens a countdown
 * already running. Saves copy those timers out, and loads pass through LoadTimers, which takes off
 * the time spent away.
 */
#include "boosts/Ads_Controller.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "boosts/Boosters_Data.h"
#include "boosts/RewardedAdAdapter.h"
#include "boosts/UI_Hud_ADButtons.h"
#include "boosts/UI_Panel_Booster.h"
#include "boosts/UI_Panel_Reward.h"
#include "boosts/UI_Panel_Store.h"
#include "boosts/UI_Panel_x2AD.h"
#include "factory/F_Transporter.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "platform/ui/UiLabel.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"
#include "ui/UI_Hud.h"
#include "ui/UI_Panel_Welcome.h"
#include "ui/UI_Windows.h"

namespace tw {

// ad_x2_event is raised when the revenue boost starts or ends and when a ladder step adds hours;
// the other three are raised when their express boost starts.
StaticDelegate Ads_Controller::ad_x2_event;
StaticDelegate Ads_Controller::ad_producers_event;
StaticDelegate Ads_Controller::ad_entrances_event;
StaticDelegate Ads_Controller::ad_departures_event;

// Ties one express kind to its timer, multiplier, store upgrade, event, HUD button and panel. The
// member pointers let StartExpress and ExpressCountdown serve all three kinds; slot is the index
// into express_.
struct Ads_Controller::Express {
    const char* kind;
    int Ads_Controller::*timer;
    int Ads_Controller::*multiplier;
    int eliteUpgrade;
    Delegate* started;
    int hudButton;
    int slot;
    void (UI_Windows::*closePanel)();
};

namespace {

struct LadderRow {
    const char* kind;
    int step;  // the ladder level after it; it needs the one before
    int hours;
    int gems;
};

// Steps alternate between hours and gems: 1 h, 15 gems, 2 h, 30 gems, 3 h. The number in a kind is
// not its step: rev_x2_3 is step 2.
constexpr std::array<LadderRow, Ads_Controller::kLadderSteps> kLadder{{
    {"rev_x2_0", 1, 1, 0},
    {"rev_x2_3", 2, 0, 15},
    {"rev_x2_1", 3, 2, 0},
    {"rev_x2_4", 4, 0, 30},
    {"rev_x2_2", 5, 3, 0},
}};

// Null means the kind is not on the ladder, which Rewarded_ClaimReward uses as its test.
const LadderRow* LadderOf(const std::string& kind) {
    for (const LadderRow& row : kLadder)
        if (kind == row.kind) return &row;
    return nullptr;
}

// Seconds away since the last save; a clock set back counts as none.
std::int64_t SecondsAway() {
    const Save_Load* save = Save_Load::Instance();
    return save != nullptr ? std::max(save->secondsDifference, 0) : 0;
}

// The value comes in as 64 bits so that sums and differences of timers cannot overflow before they
// are limited; the result lies between 0 and high, so the cast loses nothing.
int Clamped(std::int64_t value, int high) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, high));
}

// The format must take three ints in the order hours, minutes, seconds. With colons, 3,725 s gives
// 01:02:05; the hours are taken modulo 24, and negative time shows as zero.
std::string Clock(int seconds, const char* format) {
    const int s = std::max(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, format, (s / 3600) % 24, (s / 60) % 60, s % 60);
    return text;
}

}  // namespace

const Ads_Controller::Express& Ads_Controller::ExpressOf(const std::string& kind) {
    static const std::array<Express, 3> table{{
        {"express_producers", &Ads_Controller::timer_producer_speed,
         &Ads_Controller::multiplier_producer_speed, UI_Panel_Store::kProduction,
         &ad_producers_event, UI_Hud_ADButtons::kProducers, 0,
         &UI_Windows::Panel_ExpressProducer_Close},
        {"express_entrance", &Ads_Controller::timer_entrance_speed,
         &Ads_Controller::multiplier_entrance_speed, UI_Panel_Store::kEntry_1, &ad_entrances_event,
         UI_Hud_ADButtons::kEntrances, 1, &UI_Windows::Panel_ExpressEntrance_Close},
        {"express_departure", &Ads_Controller::timer_departure_speed,
         &Ads_Controller::multiplier_departure_speed, UI_Panel_Store::kExit_1, &ad_departures_event,
         UI_Hud_ADButtons::kDepartures, 2, &UI_Windows::Panel_ExpressDeparture_Close},
    }};
    for (const Express& express : table)
        if (kind == express.kind) return express;
    // An unknown kind gets this row instead of null. Its pointers are null and its numbers -1, so
    // callers must test eliteUpgrade or closePanel before using the rest.
    static const Express none{"", nullptr, nullptr, -1, nullptr, -1, -1, nullptr};
    return none;
}

std::string Ads_Controller::BoostTimeText(int seconds) { return Clock(seconds, "%02d:%02d:%02d"); }

std::string Ads_Controller::ResetTimeText(int seconds) {
    return Clock(seconds, "%02dH:%02dM:%02dS");
}

int Ads_Controller::LadderHours(const std::string& kind) {
    const LadderRow* row = LadderOf(kind);
    return row != nullptr ? row->hours : 0;
}

int Ads_Controller::LadderGems(const std::string& kind) {
    const LadderRow* row = LadderOf(kind);
    return row != nullptr ? row->gems : 0;
}

int Ads_Controller::LadderStep(const std::string& kind) {
    const LadderRow* row = LadderOf(kind);
    return row != nullptr ? row->step : 0;
}

int Ads_Controller::ExpressSeconds(const std::string& kind) {
    const Express& express = ExpressOf(kind);
    if (express.eliteUpgrade < 0) return 0;
    const UI_Panel_Store* store = UI_Panel_Store::Instance();
    const int level = store != nullptr ? store->Level(express.eliteUpgrade) : 0;
    // The base is 30 s and each store level adds 10 s: level 3 gives 60 s. Without a store the
    // level counts as 0.
    return 10 * level + 30;
}

void Ads_Controller::OnEnable() { Save_Load::SubscribeSaveHandlers(this); }

void Ads_Controller::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying another one leaves it valid.
    if (instance_ == this) instance_ = nullptr;
}

void Ads_Controller::Start() {
    d_con = D_Con::Instance();
    dataBase = DataBase::Instance();
    boostersData = Boosters_Data::Instance();
    adapter = gameObject().GetComponent<RewardedAdAdapter>();
    f_transporter = F_Transporter::Instance();
    ui_hud_adbuttons = UI_Hud_ADButtons::Instance();
    panel_reward = UI_Panel_Reward::Instance();
    ui_panel_store = UI_Panel_Store::Instance();
    // LoadTimers restores the seconds without starting the countdown, so it starts here when any
    // are left.
    if (!RevenueBoostRunning() && timer_rev_x2_ad > 0) StartRevenueBoost();
    const DataBase* db = dataBase.Get();
    // A first session waits kInvestorFirstWait before the investor countdown begins; later
    // sessions go straight to the countdown.
    if (db != nullptr && db->sessionNr > 0) {
        StartInvestorTimer();
    } else {
        InvokeInvestorTimerFirstTime();
    }
    StartRoutine(RewardCheck());
}

// The argument is ignored: the answer is the same for every placement.
bool Ads_Controller::CheckIfAdLoaded(const std::string& /*_who*/) {
    RewardedAdAdapter* ad = adapter.Get();
    return ad != nullptr && ad->CheckIfRewardedIsLoaded();
}

void Ads_Controller::ShowRewardedVideo(const std::string& _adPlacement) {
    if (Analytics* analytics = Services::Get().analytics)
        analytics->DesignEvent("AD_Show:" + _adPlacement);
    currentPlacement = _adPlacement;
    RewardedAdAdapter* ad = adapter.Get();
    // The placement is kept apart once the ad is really shown, because currentPlacement can change
    // before the reward is due, for instance through a gem purchase.
    if (ad != nullptr && ad->ShowRewardedVideo()) shownPlacement_ = _adPlacement;
}

// Callers set currentPlacement first, as it decides which reward is added.
void Ads_Controller::SetRewardWindow() {
    UI_Panel_Reward* panel = panel_reward ? panel_reward.Get() : UI_Panel_Reward::Instance();
    if (panel == nullptr) return;
    panel->AddReward(currentPlacement);
    panel->Open();
}

Routine Ads_Controller::RewardCheck() {
    for (;;) {
        if (rewardedVideoFinished) {
            // The next ad is requested even when no shown placement is waiting for its reward.
            if (RewardedAdAdapter* ad = adapter.Get()) ad->CreateAndLoadRewardedAd();
            if (!shownPlacement_.empty()) {
                currentPlacement = shownPlacement_;
                // Clearing the placement limits one shown ad to one reward window.
                shownPlacement_.clear();
                SetRewardWindow();
            }
            rewardedVideoFinished = false;
        }
        co_await Wait(kRewardCheck);
    }
}

// Returns whether the reward was granted. The value is the number of workers for extra_workers,
// where zero or less falls back to extraworkers, and the money for investor; the other kinds
// ignore it.
bool Ads_Controller::Rewarded_ClaimReward(const std::string& kind, double value) {
    if (LadderOf(kind) != nullptr) return GrantLadder(kind);
    if (kind == "extra_workers") {
        Reward_extraWorkers(value > 0.0 ? static_cast<int>(value) : extraworkers);
    } else if (kind == "express_producers") {
        Reward_expressProducers();
    } else if (kind == "express_entrance") {
        Reward_expressEntrance();
    } else if (kind == "express_departure") {
        Reward_expressDeparture();
    } else if (kind == "offline_income_x2") {
        Save_Load* save = Save_Load::Instance();
        // A refused claim returns before the welcome panel is closed, so the panel stays as it
        // was.
        if (save == nullptr || !save->ClaimOfflineIncome(2.0)) return false;
        if (UI_Panel_Welcome* welcome = UI_Panel_Welcome::Instance()) welcome->Close();
    } else if (kind == "investor") {
        if (DataBase* db = DataBase::Instance()) db->AddMoney(value);
        Close_Investor();
    } else if (kind == "booster") {
        Boosters_Data* boosters = Boosters_Data::Instance();
        // Only a parking booster counts the video here. The open panel is refreshed in either
        // case, and the result tells whether the video was counted.
        const bool counted = boosters != nullptr && boosterType == "parking" &&
                             boosters->AddWatchedVideo(boosterType, boosterSubType);
        UI_Panel_Booster* panel = UI_Panel_Booster::Instance();
        if (panel != nullptr && panel->open) panel->SetPanel();
        return counted;
    } else {
        return false;
    }
    return true;
}

// The kind must be on the ladder, since the row is dereferenced unchecked; Rewarded_ClaimReward
// tests that first.
bool Ads_Controller::GrantLadder(const std::string& kind) {
    const LadderRow& row = *LadderOf(kind);
    // Steps are taken strictly in order and once each: at level 2 only step 3, rev_x2_1, passes.
    if (revX2Lvl != row.step - 1) return false;
    revX2Lvl = row.step;
    if (row.gems > 0) {
        if (DataBase* db = DataBase::Instance()) db->AddGems(row.gems);
        RefreshLadderPanel(true);
        return true;
    }
    // The time must be added before the boost starts, because RevenueBoost ends at once on an
    // empty timer. A boost already running reads the same timer and simply lasts longer, so no
    // second routine is started.
    AddRevenueTime(row.hours * 3600);
    if (!RevenueBoostRunning()) StartRevenueBoost();
    // The reset countdown begins with the first step, and later steps do not extend it.
    if (row.step == 1 && !LadderResetRunning()) StartLadderReset();
    ad_x2_event.Invoke();
    RefreshLadderPanel(true);
    return true;
}

// With slots the whole panel is set again, as after a level change; without, only the times are
// refreshed, which is what the countdowns ask for each second.
void Ads_Controller::RefreshLadderPanel(bool slots) {
    UI_Panel_x2AD* panel = UI_Panel_x2AD::Instance();
    if (panel == nullptr || !panel->open) return;
    if (slots) {
        panel->SetPanel();
    } else {
        panel->ShowTimes();
    }
}

void Ads_Controller::AddRevenueTime(int seconds) {
    timer_rev_x2_ad = Clamped(std::int64_t{timer_rev_x2_ad} + seconds, kRevenueBoostCap);
}

void Ads_Controller::StartRevenueBoost() { revenueBoost_ = StartRoutine(RevenueBoost()); }

void Ads_Controller::StartLadderReset() { ladderReset_ = StartRoutine(LadderReset()); }

Routine Ads_Controller::RevenueBoost() {
    // The multiplier changes before the HUD and the listeners are told, here and at the end, so
    // they find the new value.
    multiplier_rev_x2_ad = 2;
    ShowRevenueBoost(true);
    ad_x2_event.Invoke();
    while (timer_rev_x2_ad > 0) {
        // The second is taken before it is shown and waited for: a timer of 2 shows 1, waits,
        // shows 0, waits, and ends after two seconds.
        --timer_rev_x2_ad;
        for (Ref<UiLabel>& label : texts_x2ADTimers) {
            if (UiLabel* text = label.Get()) text->text = BoostTimeText(timer_rev_x2_ad);
        }
        RefreshLadderPanel(false);
        co_await Wait(1.0f);
    }
    multiplier_rev_x2_ad = 1;
    ShowRevenueBoost(false);
    ad_x2_event.Invoke();
}

// The HUD's multiplier and its strip of the boost's time follow the boost.
void Ads_Controller::ShowRevenueBoost(bool running) {
    UI_Hud* hud = UI_Hud::Instance();
    if (hud == nullptr) return;
    hud->UpdateMultipliersText();
    if (GameObject* strip = hud->panel_x2ADTimer.Get()) strip->SetActive(running);
}

Routine Ads_Controller::LadderReset() {
    while (timer_rev_x2_reset > 0) {
        --timer_rev_x2_reset;
        RefreshLadderPanel(false);
        co_await Wait(1.0f);
    }
    revX2Lvl = 0;
    // The timer is refilled for the next round but does not run until GrantLadder grants step 1
    // again.
    timer_rev_x2_reset = kLadderResetSeconds;
    RefreshLadderPanel(true);
}

void Ads_Controller::Reward_extraWorkers(int count) {
    F_Transporter* transporter = F_Transporter::Instance();
    // With no transporter, no bonus entry or no workers the spawning is skipped, but the offer is
    // still closed and announced.
    if (transporter != nullptr && transporter->parking_bonus_entry && count > 0) {
        const Vec3 entry = transporter->parking_bonus_entry->transform().Position();
        StartRoutine(transporter->SpawnWorkers(entry, nullptr, count, true));
    }
    Close_ExtraWorkers();
    UI_Windows::closeAnyAdBonusWindow.Invoke();
}

void Ads_Controller::StartExpress(const Express& express) {
    // The multiplier is 0 for as long as the boost runs; ExpressCountdown puts it back to 1.
    this->*express.multiplier = 0;
    this->*express.timer = ExpressSeconds(express.kind);
    RoutineHandle& running = express_[express.slot];
    // The old countdown must stop first, or two routines would take seconds from the same timer. A
    // repeated boost therefore starts again from its full length and does not add up.
    StopRoutine(running);
    running = StartRoutine(ExpressCountdown(express.timer, express.multiplier));
    CloseOffer(express.closePanel, express.hudButton);
    express.started->Invoke();
    UI_Windows::closeAnyAdBonusWindow.Invoke();
}

void Ads_Controller::Reward_expressProducers() { StartExpress(ExpressOf("express_producers")); }
void Ads_Controller::Reward_expressEntrance() { StartExpress(ExpressOf("express_entrance")); }
void Ads_Controller::Reward_expressDeparture() { StartExpress(ExpressOf("express_departure")); }

Routine Ads_Controller::ExpressCountdown(int Ads_Controller::*timer,
                                         int Ads_Controller::*multiplier) {
    while (this->*timer > 0) {
        --(this->*timer);
        co_await Wait(1.0f);
    }
    this->*multiplier = 1;
}

void Ads_Controller::DeactivateHudButton(int button) {
    if (UI_Hud_ADButtons* buttons = UI_Hud_ADButtons::Instance()) buttons->Deactivate(button);
}

// The HUD button is deactivated even when there are no windows to close.
void Ads_Controller::CloseOffer(void (UI_Windows::*closePanel)(), int hudButton) {
    if (UI_Windows* windows = UI_Windows::Instance()) (windows->*closePanel)();
    DeactivateHudButton(hudButton);
}

void Ads_Controller::Close_ExtraWorkers() {
    CloseOffer(&UI_Windows::Panel_ExtraWorkers_Close, UI_Hud_ADButtons::kWorkers);
}
void Ads_Controller::Close_ExpressProducer() {
    CloseOffer(&UI_Windows::Panel_ExpressProducer_Close, UI_Hud_ADButtons::kProducers);
}
void Ads_Controller::Close_ExpressEntrance() {
    CloseOffer(&UI_Windows::Panel_ExpressEntrance_Close, UI_Hud_ADButtons::kEntrances);
}
void Ads_Controller::Close_ExpressDeparture() {
    CloseOffer(&UI_Windows::Panel_ExpressDeparture_Close, UI_Hud_ADButtons::kDepartures);
}

void Ads_Controller::Close(const std::string& kind) {
    if (kind == "extra_workers") {
        Close_ExtraWorkers();
    } else if (kind == "investor") {
        // Closing the investor offer also restarts its waiting time, unlike the other offers.
        Close_Investor();
    } else if (const Express& express = ExpressOf(kind); express.closePanel != nullptr) {
        CloseOffer(express.closePanel, express.hudButton);
    }
}

void Ads_Controller::Close_Investor() {
    if (UI_Windows* windows = UI_Windows::Instance()) windows->Panel_Investor_Close();
    // The wait is refilled before the routine starts, otherwise Investor would find the timer at
    // zero and show the button again at once.
    timer_investor_ad = kInvestorRepeat;
    StartInvestorTimer();
}

void Ads_Controller::StartInvestorTimer() {
    // The first wait and the countdown share investor_, so starting one replaces the other.
    // InvestorFirstTime calls this as its last step.
    StopRoutine(investor_);
    investor_ = StartRoutine(Investor());
}

void Ads_Controller::InvokeInvestorTimerFirstTime() {
    StopRoutine(investor_);
    investor_ = StartRoutine(InvestorFirstTime());
}

Routine Ads_Controller::InvestorFirstTime() {
    co_await Wait(kInvestorFirstWait);
    StartInvestorTimer();
}

void Ads_Controller::ShowInvestorButton(bool shown) {
    // The flag is set before the HUD is looked up, so it is right even without a HUD.
    investorButtonShown = shown;
    UI_Hud* hud = UI_Hud::Instance();
    if (hud == nullptr) return;
    if (shown) {
        hud->ShowInvestorButton();
    } else {
        hud->HideInvestorButton();
    }
}

// Runs one cycle: hide the button, count down, show it. The next cycle begins in Close_Investor.
Routine Ads_Controller::Investor() {
    ShowInvestorButton(false);
    while (timer_investor_ad > 0) {
        --timer_investor_ad;
        co_await Wait(1.0f);
    }
    ShowInvestorButton(true);
}

void Ads_Controller::LoadTimers(int storedBoost, int storedReset, int storedLevel) {
    const std::int64_t away = SecondsAway();
    // Time away uses up the boost: 7,200 s stored and 3,000 s away leave 4,200 s, and a longer
    // absence leaves 0.
    timer_rev_x2_ad = Clamped(std::int64_t{storedBoost} - away, kRevenueBoostCap);
    revX2Lvl = std::clamp(storedLevel, 0, kLadderSteps);
    timer_rev_x2_reset = Clamped(storedReset, kLadderResetSeconds);
    // At level 0 no reset is counting, so the stored time is kept without taking off the absence.
    if (revX2Lvl == 0) return;
    const std::int64_t left = std::int64_t{storedReset} - away;
    // If the reset ran out while away, the ladder starts over: level 2 with 5,000 s stored and
    // 6,000 s away becomes level 0 with a full timer.
    if (left <= 0) {
        timer_rev_x2_reset = kLadderResetSeconds;
        revX2Lvl = 0;
    } else {
        timer_rev_x2_reset = Clamped(left, kLadderResetSeconds);
        // A countdown already running picks up the new value from the member, so a second one is
        // not started.
        if (!LadderResetRunning()) StartLadderReset();
    }
}

void Ads_Controller::Save() {
    Save_Load::SaveInt("ADS0", adsWatched);
    Save_Load::SaveInt("ADS1", timer_rev_x2_ad);
}

void Ads_Controller::Load() {
    adsWatched = Save_Load::LoadInt("ADS0", 0);
    // The keys hold no ladder state, so level 0 is passed and the reset timer goes in as it
    // stands.
    LoadTimers(Save_Load::LoadInt("ADS1", 0), timer_rev_x2_reset, 0);
}

// The record also holds the ladder's level and reset time, which the separate keys leave out.
void Ads_Controller::Save_New() {
    D_Con* holder = D_Con::Instance();
    if (holder == nullptr) return;
    Dt& r = holder->data;
    r.adsWatched = adsWatched;
    r.timer_rev_x2_ad = timer_rev_x2_ad;
    r.timer_rev_x2_reset = timer_rev_x2_reset;
    r.revX2Lvl = revX2Lvl;
}

void Ads_Controller::Load_New() {
    const D_Con* holder = D_Con::Instance();
    if (holder == nullptr) return;
    const Dt& r = holder->data;
    adsWatched = r.adsWatched;
    // All three stored values go in together because the level decides how the reset time is read.
    LoadTimers(r.timer_rev_x2_ad, r.timer_rev_x2_reset, r.revX2Lvl);
}

}  // namespace tw
