/*
 * Runs the top bar and its effects in the real scene: balances, income multiplier, investor button
 * and flying coin pop-ups. The tests change DataBase or Ads_Controller, or call the hud itself,
 * then let scene time pass and read labels, positions and active objects. Balance labels are read
 * straight after the change, while timers, slides and flights need frames to run first.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "boosts/Ads_Controller.h"
#include "platform/anim/AudioBus.h"
#include "platform/input/InputState.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"
#include "scenes/MainSceneFixture.h"
#include "state/DataBase.h"
#include "ui/CoinPopupController.h"
#include "ui/UI_Hud.h"

namespace tw {
namespace {

class UI_HudTest : public MainSceneFixture {
protected:
    void SetUp() override {
        // Set before Build, so the scene is built for a screen 540 wide; the box checks below use
        // 540 as its right edge.
        scene.input().screenSize = Vec2(540, 960);
        Build();
        RunFor(kFrame);
        hud = UI_Hud::Instance();
        ASSERT_NE(hud, nullptr);
    }
    const std::string& Money() const { return hud->text_money->text; }
    const std::string& Gems() const { return hud->text_gems->text; }

    // Goes by the active flag alone, so pop-ups a test switches on by hand count as flying too.
    int Flying() const {
        return static_cast<int>(std::count_if(
            hud->coinPopups.begin(), hud->coinPopups.end(),
            [](const Ref<CoinPopupController>& p) { return p->gameObject().activeSelf(); }));
    }
    int Heard(const std::vector<AudioRequest>& requests, const std::string& clip) const {
        return static_cast<int>(
            std::count_if(requests.begin(), requests.end(),
                          [&](const AudioRequest& r) { return r.clip == clip; }));
    }

    UI_Hud* hud = nullptr;
};

TEST_F(UI_HudTest, BalancesShowInTheirFormatsAndFollowEveryChange) {
    EXPECT_EQ(Money(), "<sprite=0> 0<color=#2AC566>");
    EXPECT_EQ(Gems(), "<sprite=1> 0");
    DataBase& db = *DataBase::Instance();
    // Money from a million up shows three rounded decimals: 1234567 becomes 1.235 millions, and
    // taking 1234000 leaves a plain 567. Gems round to whole millions, so 2500000 shows as 3 M,
    // and 2499988 less leaves 12.
    db.AddMoney(1234567);
    EXPECT_EQ(Money(), "<sprite=0> 1.235<color=#2AC566> millions");
    db.RemoveMoney(1234000);
    EXPECT_EQ(Money(), "<sprite=0> 567<color=#2AC566>");
    db.AddGems(2500000);
    EXPECT_EQ(Gems(), "<sprite=1> 3 M");
    db.RemoveGems(2499988);
    EXPECT_EQ(Gems(), "<sprite=1> 12");
}

TEST_F(UI_HudTest, TheTopBarHoldsBothBalancesAndCatchesTaps) {
    const UiBox bar = hud->topPanel_background->GetComponent<UiRect>()->ScreenBox();
    EXPECT_EQ(bar.min, Vec2(0, 0));
    EXPECT_EQ(bar.max.x, 540.0f);
    for (UiLabel* label : {hud->text_money.Get(), hud->text_gems.Get()}) {
        const UiBox box = label->gameObject().GetComponent<UiRect>()->ScreenBox();
        EXPECT_GE(box.min.y, bar.min.y);
        EXPECT_LE(box.max.y, bar.max.y);
        EXPECT_GT(box.Size().x, 80.0f);
    }
    const Vec2 money = hud->text_money->gameObject().GetComponent<UiRect>()->ScreenBox().Center();
    const Vec2 gems = hud->text_gems->gameObject().GetComponent<UiRect>()->ScreenBox().Center();
    EXPECT_LT(money.x, gems.x);
    // A tap on the bar is the interface's, not the factory's below it.
    EXPECT_TRUE(scene.ui().IsPointerOverUi(Vec2(270, bar.max.y - 2)));
    // Y grows downwards from the top edge, so 2 above the bar's lower edge is still on it and 40
    // past that edge is off it.
    EXPECT_FALSE(scene.ui().IsPointerOverUi(Vec2(270, bar.max.y + 40)));
}

TEST_F(UI_HudTest, TheMultiplierAndTheBoostStripFollowTheDoubleIncomeBoost) {
    Ads_Controller& ads = *Ads_Controller::Instance();
    EXPECT_EQ(hud->text_multipliers->text, "x2");
    EXPECT_FALSE(hud->panel_x2ADTimer->activeSelf());
    ASSERT_TRUE(ads.Rewarded_ClaimReward("rev_x2_0", 0.0));
    RunFor(1.5f);
    EXPECT_EQ(hud->text_multipliers->text, "x4");
    EXPECT_TRUE(hud->panel_x2ADTimer->activeSelf());
    EXPECT_EQ(hud->text_x2ADTimer->text, "00:59:58");
    // Cuts the remaining hour to one second, so the boost can end within the next 2.5 s and both
    // the multiplier and the strip go back.
    ads.timer_rev_x2_ad = 1;
    RunFor(2.5f);
    EXPECT_EQ(hud->text_multipliers->text, "x2");
    EXPECT_FALSE(hud->panel_x2ADTimer->activeSelf());
}

TEST_F(UI_HudTest, TheInvestorButtonSlidesInWhenItsTimerEndsAndOutWhenDeclined) {
    UiRect& button = *hud->button_investor;
    EXPECT_EQ(button.anchoredPosition(), hud->pos2_investorButton);
    const UiBox hidden = button.ScreenBox();
    EXPECT_GE(hidden.min.x, 540.0f) << "hidden off the right edge";
    Ads_Controller& ads = *Ads_Controller::Instance();
    // The countdown is shortened before it is started, and the 3 s limit on the wait leaves a
    // second to spare.
    ads.timer_investor_ad = 2;
    ads.StartInvestorTimer();
    ASSERT_TRUE(RunUntil([&] { return ads.investorButtonShown; }, 3.0f));
    // The slide is sampled twice: still under way after 0.5 s, and exactly at its end position
    // after 1.05 s in all.
    RunFor(0.5f);
    EXPECT_NE(button.anchoredPosition(), hud->pos1_investorButton) << "still sliding after 0.5 s";
    RunFor(0.55f);
    EXPECT_EQ(button.anchoredPosition(), hud->pos1_investorButton);
    EXPECT_LE(button.ScreenBox().max.x, 540.0f);
    ads.Close_Investor();
    RunFor(1.1f);
    EXPECT_EQ(button.anchoredPosition(), hud->pos2_investorButton);
}

// The gems were credited when they were earned: the flight adds nothing, also
// when the pool runs out before ten pop-ups left.
TEST_F(UI_HudTest, APopupEffectFliesAtMostTenAndCreditsNothing) {
    struct Case {
        int busy;  // pop-ups already in flight at the front of the pool
        int spawned;
    };
    // The cases count on a pool of 30: with 25 busy only 5 can leave, with 30 busy none, and with
    // none busy the limit of ten applies.
    for (const Case c : {Case{0, 10}, Case{25, 5}, Case{30, 0}}) {
        RunFor(3.0f);  // every earlier flight has landed
        ASSERT_EQ(Flying(), 0);
        for (int i = 0; i < c.busy; ++i) hud->coinPopups[i]->gameObject().SetActive(true);
        DataBase& db = *DataBase::Instance();
        const double gems = db.gems;
        hud->CoinPopupsEffect(50.0, Vec2(540, 900));
        RunFor(0.02f);
        // Pop-ups leave one after another, so just one is up after 0.02 s, or none when the pool
        // is used up. By 0.62 s all of them have left and none has landed yet.
        EXPECT_EQ(Flying(), c.busy + std::min(c.spawned, 1)) << c.busy << " busy";
        RunFor(0.6f);
        EXPECT_EQ(Flying(), c.busy + c.spawned) << c.busy << " busy";
        EXPECT_EQ(db.gems, gems) << c.busy << " busy";
        // These were switched on by hand, so they are switched off the same way; the next case
        // first asserts that nothing is flying.
        for (int i = 0; i < c.busy; ++i) hud->coinPopups[i]->gameObject().SetActive(false);
    }
}

TEST_F(UI_HudTest, EachPopupSoundsOnLeavingAndOnceOnArrivingAtTheGems) {
    AudioBus& bus = AudioBus::Instance();
    bus.SetListening(true);
    // Throws away what was requested before the effect, so the counts cover the flight alone.
    bus.Drain();
    hud->CoinPopupsEffect(20.0, Vec2(300, 1500));
    std::vector<AudioRequest> heard;
    // Requests are gathered frame by frame until every flight has had time to land.
    for (int i = 0; i < 240; ++i) {
        RunFor(kFrame);
        for (AudioRequest& r : bus.Drain()) heard.push_back(r);
    }
    // The bus is a shared instance, so it is reset before the checks; the gathered requests are
    // copies and stay readable.
    bus.Reset();
    const DataBase& db = *DataBase::Instance();
    // Twenty gems still make ten pop-ups, and so ten sounds of each kind: one on leaving and one
    // on arriving.
    EXPECT_EQ(Heard(heard, db.aclip_coinPop), 10);
    EXPECT_EQ(Heard(heard, db.aclip_coinAdd), 10);
    EXPECT_EQ(Flying(), 0);
    for (const Ref<CoinPopupController>& popup : hud->coinPopups) {
        EXPECT_TRUE(popup->finished);
        EXPECT_FALSE(popup->scale);
    }
}

}  // namespace
}  // namespace tw
