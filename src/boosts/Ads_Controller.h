#pragma once
// Every benefit of a rewarded video (or of its gem price): it knows which
// reward kind the current video is for, grants a reward when the player
// claims it in the reward panel, and counts down the timed boosts in 1 s
// steps: doubled revenue (at most 6 h, counted on while the game is closed),
// the daily revenue ladder of five steps that resets 24 h after its first
// step, express production, entry and exit, and the recurring investor offer.
//
// A video's reward reaches the reward panel once: the earned event only sets a
// flag, the 0.5 s reward check queues the kind the video was shown for and
// forgets it. A ladder step is granted only from the step before it, so a
// step queued twice grants once. Times read from a save never go below 0 or
// above their limits, also when the clock was set back.
#include <string>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Boosters_Data;
class D_Con;
class DataBase;
class F_Transporter;
class RewardedAdAdapter;
class UI_Hud_ADButtons;
class UI_Panel_Reward;
class UI_Panel_Store;
class UiLabel;
class UI_Windows;

class Ads_Controller : public Component {
public:
    static constexpr int kRevenueBoostCap = 21600;
    static constexpr int kLadderResetSeconds = 86400;
    static constexpr int kLadderSteps = 5;
    static constexpr int kInvestorRepeat = 180;
    static constexpr float kInvestorFirstWait = 600.0f;
    static constexpr float kRewardCheck = 0.5f;

    static Ads_Controller* Instance() { return instance_; }

    static StaticDelegate ad_x2_event;
    static StaticDelegate ad_producers_event;
    static StaticDelegate ad_entrances_event;
    static StaticDelegate ad_departures_event;

    Ref<D_Con> d_con;
    Ref<DataBase> dataBase;
    Ref<Boosters_Data> boostersData;
    Ref<RewardedAdAdapter> adapter;
    Ref<F_Transporter> f_transporter;
    Ref<UI_Hud_ADButtons> ui_hud_adbuttons;
    Ref<UI_Panel_Reward> panel_reward;
    Ref<UI_Panel_Store> ui_panel_store;

    std::string currentPlacement;
    int adsWatched = 0;
    int revX2Lvl = 0;
    int multiplier_rev_x2_ad = 1;
    int timer_rev_x2_ad = 0;
    int extraworkers = 10;
    int timer_rev_x2_reset = kLadderResetSeconds;
    int timer_investor_ad = 300;  // the investor offer's first wait, a setting
    int multiplier_producer_speed = 1;
    int timer_producer_speed = 30;
    int multiplier_entrance_speed = 1;
    int timer_entrance_speed = 30;
    int multiplier_departure_speed = 1;
    int timer_departure_speed = 30;
    std::string boosterType;
    int boosterSubType = 0;
    int boosterIDX = 0;
    bool rewardedVideoFinished = false;
    // A video just closed: the coming return from pause was the video's.
    bool rewardedVideoPauseAfterClose = false;
    bool investorButtonShown = false;            // the HUD's investor button
    std::vector<Ref<UiLabel>> texts_x2ADTimers;  // show the boost time left

    // Texts of the boost and ladder-reset timers.
    static std::string BoostTimeText(int seconds);  // "01:02:03"
    static std::string ResetTimeText(int seconds);  // "01H:02M:03S"
    // Ladder kinds: hours of revenue boost, gems; and the ladder level each needs.
    static int LadderHours(const std::string& kind);
    static int LadderGems(const std::string& kind);
    static int LadderStep(const std::string& kind);  // 1..5, 0 for other kinds
    // Seconds an express kind lasts: 10 x its elite level + 30.
    static int ExpressSeconds(const std::string& kind);

    bool CheckIfAdLoaded(const std::string& _who);
    void ShowRewardedVideo(const std::string& _adPlacement);
    // Queues `currentPlacement` in the reward panel and opens it.
    void SetRewardWindow();
    // Grants one queued reward; `value` is the amount queued with it.
    bool Rewarded_ClaimReward(const std::string& kind, double value);

    void Reward_extraWorkers(int count);
    void Reward_expressProducers();
    void Reward_expressEntrance();
    void Reward_expressDeparture();
    void Close_ExtraWorkers();
    void Close_ExpressProducer();
    void Close_ExpressEntrance();
    void Close_ExpressDeparture();
    void Close_Investor();
    // The decline of the offer panel of `kind`.
    void Close(const std::string& kind);
    void StartInvestorTimer();
    void InvokeInvestorTimerFirstTime();

    bool RevenueBoostRunning() const { return IsRunning(revenueBoost_); }
    bool LadderResetRunning() const { return IsRunning(ladderReset_); }

    void Save();
    void Save_New();
    void Load();
    void Load_New();

    void Awake() override { instance_ = this; }
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Express;
    static const Express& ExpressOf(const std::string& kind);

    bool GrantLadder(const std::string& kind);
    void AddRevenueTime(int seconds);
    void StartRevenueBoost();
    void StartLadderReset();
    void StartExpress(const Express& express);
    void LoadTimers(int storedBoost, int storedReset, int storedLevel);
    void DeactivateHudButton(int button);
    void CloseOffer(void (UI_Windows::*closePanel)(), int hudButton);
    // The ladder panel, when it shows: its slots (`slots`) or only its times.
    void RefreshLadderPanel(bool slots);

    Routine RewardCheck();
    Routine RevenueBoost();
    void ShowRevenueBoost(bool running);
    Routine LadderReset();
    Routine ExpressCountdown(int Ads_Controller::*timer, int Ads_Controller::*multiplier);
    Routine Investor();
    Routine InvestorFirstTime();

    std::string shownPlacement_;  // the kind of the video now showing, until its reward is queued
    RoutineHandle revenueBoost_;
    RoutineHandle ladderReset_;
    RoutineHandle investor_;
    RoutineHandle express_[3];

    inline static Ads_Controller* instance_ = nullptr;
};

}  // namespace tw
