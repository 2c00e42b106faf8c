// The producer panel in the real MainScene, driven through the interface
// commands: its texts, sliders and buttons at the level edges, the line and
// speed maxima, purchases the balance cannot pay, the arrows, hold-to-repeat,
// quick taps, the tutorial's level purchases and the information pop-up.
#include <gtest/gtest.h>

#include <limits>

#include "MainSceneUiFixture.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "platform/anim/AudioBus.h"
#include "platform/input/InputState.h"
#include "platform/ui/UiBox.h"
#include "state/DataBase.h"
#include "ui/UI_Panel_Producer.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {
namespace {

// Large enough for the purchases in these tests up to level 3500, yet below the largest double of
// about 1.8e308, so adding it to a small balance stays finite.
constexpr double kRich = 1e300;

// The helpers read the panel through the JSON that Shown returns, which lists only what is
// visible. Tests can therefore tell a hidden label or button from one that is shown but disabled.
class MainSceneProducerPanelTest : public MainSceneUiFixture {
protected:
    DataBase& db() { return *DataBase::Instance(); }
    F_Producer& Producer(int p) { return *db().producers[static_cast<std::size_t>(p)]; }
    nlohmann::json Panel() { return Shown("panel_Producer"); }
    // A button that is not listed gives a null value here, which is not equal to true, so a hidden
    // button counts as not interactable as well.
    bool Interactable(const std::string& button) {
        return Panel()["buttons"][button]["interactable"] == true;
    }
    // Also false when the panel itself is not shown, so a check for a missing label means
    // something only while the panel is open.
    bool HasText(const std::string& label) { return Panel()["texts"].contains(label); }
    // A tap on the building, then the slide-in runs out: a press lands where the button rests.
    void TapProducer(int p) {
        // The reply names the panel that opened, which proves that the tap hit this building and
        // nothing in front of it.
        ASSERT_EQ(ui.Tap("F_Producer_" + std::to_string(p)).text,
                  "tap F_Producer_" + std::to_string(p) + ": shown panel_Producer");
        ui.Wait(0.5);
    }
    // Producer 0 raised to `level` the way purchases raise it, main level included.
    void RaiseTo(int level) {
        // Only raises: a level at or below the current one changes nothing, so a test with several
        // levels must list them in ascending order.
        F_Producer& p = Producer(0);
        while (p.lvl < level) p.UpgradeLvl();
    }
    // Producers 0 .. count - 1 built, as the office builds them.
    void Build(int count) {
        F_Office& office = *F_Office::Instance();
        // Starts at the number already built, so a repeated or smaller count adds nothing, and a
        // later call with 9 adds only what is missing.
        for (int p = office.buildedProducersInt; p < count; ++p) {
            office.buildedProducers[static_cast<std::size_t>(p)] = 1;
            office.AddProducer(p);
        }
        scene.Step(kFrame);
    }
};

TEST_F(MainSceneProducerPanelTest, TheLevelCardAtTheLevelEdges) {
    // The slider shows the share of the way from the last milestone to the next. Level 24 is 24/25
    // = 0.96, level 30 is (30 - 25)/25 = 0.2, and level 3499 is 499/500 = 0.998, counted from
    // 3000. On a milestone such as 25 it starts again at 0; at 3500, the end, it stays at 1.
    struct Case {
        int level;
        const char* next;  // "" when the next-level texts are hidden
        float slider;
        bool sells;
    };
    const Case cases[] = {
        {24, "Level 25", 0.96f, true},      {25, "Level 50", 0.0f, true},
        {30, "Level 50", 0.2f, true},       {100, "Level 150", 0.0f, true},
        {3499, "Level 3500", 0.998f, true}, {3500, "", 1.0f, false},
    };
    db().AddMoney(kRich);
    for (const Case& c : cases) {
        // The cases share one producer and rise in level, because RaiseTo cannot go back.
        RaiseTo(c.level);
        TapProducer(0);
        const nlohmann::json p = Panel();
        ASSERT_FALSE(p.is_null()) << c.level;
        EXPECT_EQ(p["texts"]["text_c0_levelValue"], "Level " + std::to_string(c.level));
        EXPECT_NEAR(p["sliders"]["slider_lvl"]["value"].get<float>(), c.slider, 1e-4) << c.level;
        EXPECT_EQ(Interactable("button_upgradeLvl"), c.sells) << c.level;
        EXPECT_EQ(HasText("text_c1_button_upgradePrice"), c.sells) << c.level;
        EXPECT_EQ(HasText("text_checkmark_lvl_max"), !c.sells) << c.level;
        if (c.sells) {
            EXPECT_EQ(p["texts"]["text_c0_levelNext"], c.next);
            EXPECT_TRUE(HasText("text_c0_nextLevelBonus")) << c.level;
        } else {
            EXPECT_FALSE(HasText("text_c0_levelNext"));
            EXPECT_FALSE(HasText("text_c0_nextLevelBonus"));
        }
        ui.Press("button_close");
        // Lets the panel slide out before the next case taps the building.
        ui.Wait(0.6);
    }
}

TEST_F(MainSceneProducerPanelTest, TheLastLevelIsSoldAndTheCardShowsItsMark) {
    RaiseTo(3499);
    db().AddMoney(kRich);
    TapProducer(0);
    // Price and balance are copied before the press, since the purchase changes the balance and
    // can change the price.
    const double price = Producer(0).upgradePrice;
    const double before = db().money;
    ASSERT_TRUE(ui.Press("button_upgradeLvl").ok);
    EXPECT_EQ(Producer(0).lvl, 3500);
    EXPECT_DOUBLE_EQ(db().money, before - price);
    EXPECT_EQ(Panel()["texts"]["text_c0_levelValue"], "Level 3500");
    EXPECT_TRUE(HasText("text_checkmark_lvl_max"));
    EXPECT_FALSE(HasText("text_c0_levelNext"));
    EXPECT_FLOAT_EQ(Panel()["sliders"]["slider_lvl"]["value"].get<float>(), 1.0f);
    // At the last level a further press is refused and the level stays at 3500.
    EXPECT_FALSE(ui.Press("button_upgradeLvl").ok);
    EXPECT_EQ(Producer(0).lvl, 3500);
}

TEST_F(MainSceneProducerPanelTest, AMilestoneRaisesTheMainLevelWithItsNameIconAndSound) {
    // One level short of the milestone at 25, so a single purchase raises the main level from 0 to
    // 1.
    RaiseTo(24);
    db().AddMoney(kRich);
    TapProducer(0);
    EXPECT_EQ(Panel()["texts"]["text_c0_levelName"], "Old Press");
    AudioBus& bus = AudioBus::Instance();
    bus.SetListening(true);
    // Throws away what was requested so far, so that the list below holds only the sounds from the
    // press on.
    bus.Drain();
    ASSERT_TRUE(ui.Press("button_upgradeLvl").ok);
    std::vector<std::string> clips;
    for (const AudioRequest& r : bus.Drain()) clips.push_back(r.clip);
    // The bus is shared through Instance(), so it is put back once its clips have been copied.
    bus.Reset();
    EXPECT_EQ(Producer(0).mainLvl, 1);
    EXPECT_EQ(Panel()["texts"]["text_c0_levelName"], "Repaired Press");
    EXPECT_EQ(UI_Panel_Producer::Instance()->previousIconNr, 1);
    // The picture belongs to producer 0 with icon 1, in step with the new main level and
    // previousIconNr.
    EXPECT_EQ(UI_Panel_Producer::Instance()->img_lvlIcon->picture, "prodicon_0_1");
    EXPECT_NE(std::find(clips.begin(), clips.end(), db().aclip_lvlUp), clips.end());
}

TEST_F(MainSceneProducerPanelTest, FourLinesAndSpeedOneHundredShowTheirMarks) {
    db().AddMoney(kRich);
    F_Producer& p = Producer(0);
    while (p.speedLvl < 99) p.UpgradeSpeed();
    TapProducer(0);
    for (int line = 2; line <= 4; ++line) {
        const double price = p.workingLinePrice;
        const double before = db().money;
        ASSERT_TRUE(ui.Press("button_buyRobot").ok) << line;
        EXPECT_EQ(p.workingLines, line);
        EXPECT_DOUBLE_EQ(db().money, before - price);
    }
    EXPECT_EQ(Panel()["texts"]["text_c0_nrOfRobots"], "4/4");
    // At the maximum the button remains listed but disabled, while its price and caption disappear
    // and the check mark takes their place.
    EXPECT_FALSE(Interactable("button_buyRobot"));
    EXPECT_TRUE(HasText("text_checkmark_robots_max"));
    EXPECT_FALSE(HasText("text_c2_robotPrice"));
    EXPECT_FALSE(HasText("text_c2_buy"));

    EXPECT_EQ(Panel()["texts"]["text_c3_level"], "Level 99");
    // The loop above stopped at 99, so this one press reaches the maximum of 100, and the second
    // press further down must fail.
    ASSERT_TRUE(ui.Press("button_upgradeSpeed").ok);
    EXPECT_EQ(p.speedLvl, 100);
    const nlohmann::json shown = Panel();
    EXPECT_EQ(shown["texts"]["text_c3_level"], "Level 100");
    EXPECT_EQ(shown["texts"]["text_c3_speedBonus"], "+500%");
    EXPECT_EQ(shown["sliders"]["slider_speed_lvl"]["value"], 100.0);
    EXPECT_EQ(shown["sliders"]["slider_speed_lvl"]["max"], 100.0);
    EXPECT_FALSE(Interactable("button_upgradeSpeed"));
    EXPECT_TRUE(HasText("text_checkmark_speed_max"));
    EXPECT_FALSE(HasText("text_c3_button_upgradePrice"));
    EXPECT_FALSE(ui.Press("button_upgradeSpeed").ok);
    EXPECT_EQ(p.speedLvl, 100);
}

TEST_F(MainSceneProducerPanelTest, APurchaseTheBalanceCannotPayChangesNothing) {
    F_Producer& p = Producer(0);
    TapProducer(0);
    // One less than the lowest of the three prices leaves all three buttons out of reach. AddMoney
    // gets the difference to the current balance, which may be negative.
    const double cheapest = std::min({p.upgradePrice, p.workingLinePrice, p.speedUpgradePrice});
    db().AddMoney(cheapest - 1.0 - db().money);
    ui.Wait(0.5);
    // Read after the wait that lets the buttons refresh, so the later comparison covers only the
    // refused presses and holds.
    const double money = db().money;
    for (const char* button : {"button_upgradeLvl", "button_buyRobot", "button_upgradeSpeed"}) {
        EXPECT_FALSE(Interactable(button)) << button;
        const UiCommandResult press = ui.Press(button);
        EXPECT_FALSE(press.ok) << button;
        EXPECT_EQ(press.text, std::string("press ") + button + ": not interactable");
        // Holding must be refused like a single press, so that a repeat cannot get round the
        // price.
        EXPECT_FALSE(ui.Hold(button, 1.0).ok) << button;
    }
    EXPECT_EQ(db().money, money);
    EXPECT_EQ(p.lvl, 0);
    EXPECT_EQ(p.workingLines, 1);
    EXPECT_EQ(p.speedLvl, 0);
    // Earnings while the panel shows enable the button at the next refresh.
    db().AddMoney(p.upgradePrice - db().money);
    ui.Wait(0.5);
    EXPECT_TRUE(Interactable("button_upgradeLvl"));
    EXPECT_TRUE(ui.Press("button_upgradeLvl").ok);
    EXPECT_EQ(p.lvl, 1);
}

// Held, the level button repeats; once the balance is spent the repeats stop.
// A quick finger: every tap is taken, one after another at a tenth of a
// second, and also while the panel still slides in, its button moving under
// the finger between the touch and the release (each frame of the slide at
// which the button shows on the screen).
TEST_F(MainSceneProducerPanelTest, QuickTapsOnTheLevelButtonEachBuyALevel) {
    db().AddMoney(kRich);
    F_Producer& p = Producer(0);
    TapProducer(0);
    for (int tap = 1; tap <= 10; ++tap) {
        // The level is read before each tap, so every tap must add exactly one: neither lost nor
        // counted twice.
        const int before = p.lvl;
        EXPECT_TRUE(ui.Press("button_upgradeLvl").ok) << tap;
        EXPECT_EQ(p.lvl, before + 1) << tap;
        ui.Wait(0.1);
    }
    ui.Back();
    const UiBox screen{Vec2(0.0f), scene.input().screenSize};
    int slidingTaps = 0;
    // Each pass opens the panel afresh and taps a given number of frames into the slide, from 0 to
    // 24. The wait at the top gives the panel closed by the previous pass time to leave.
    for (int frames = 0; frames <= 24; ++frames) {
        ui.Wait(0.6);
        ASSERT_TRUE(ui.Tap("F_Producer_0").ok);
        ui.Wait(frames * static_cast<double>(kFrame));
        Vec2 point;
        std::string why;
        // Early in the slide the button may not be found or may lie outside the screen, where no
        // finger could reach it. Such a pass closes the panel and does not count.
        if (!ui.ScreenPointOfButton("button_upgradeLvl", point, why) || !screen.Contains(point)) {
            ui.Back();
            continue;
        }
        const int before = p.lvl;
        EXPECT_TRUE(ui.Press("button_upgradeLvl").ok) << frames << " frames into the slide";
        EXPECT_EQ(p.lvl, before + 1) << frames << " frames into the slide";
        ++slidingTaps;
        ui.Back();
    }
    // Without a minimum, the loop would also pass if the button had been off the screen in every
    // pass.
    EXPECT_GE(slidingTaps, 5) << "the button shows on the screen before the slide ends";
}

TEST_F(MainSceneProducerPanelTest, HoldingTheLevelButtonBuysUntilTheMoneyRunsOut) {
    F_Producer& p = Producer(0);
    double threeLevels = 0.0;
    // Adds up the real prices by buying three levels directly, since the price is read again
    // before each upgrade.
    for (int i = 0; i < 3; ++i) {
        threeLevels += p.upgradePrice;
        p.UpgradeLvl();
    }
    // Puts the level back to 0 and recomputes the values that depend on it, so that the held
    // button meets the same three prices again. Three levels stay below the first milestone, so
    // the main level needs no reset.
    p.lvl = 0;
    p.UpdateRangeLvlMultiplier();
    p.UpdateRangeLvl();
    p.UpdateUpgradePrice();
    db().AddMoney(threeLevels);
    TapProducer(0);
    // Three seconds leave time for more than three repeats, so it is the empty balance that ends
    // the buying. The small tolerance on the remaining money allows for rounding in the sum.
    ASSERT_TRUE(ui.Hold("button_upgradeLvl", 3.0).ok);
    EXPECT_EQ(p.lvl, 3);
    EXPECT_NEAR(db().money, 0.0, 1e-9);
    EXPECT_FALSE(Interactable("button_upgradeLvl"));
}

TEST_F(MainSceneProducerPanelTest, TheArrowsStepBetweenBuiltProducers) {
    // A producer index is shown with a given number built. An arrow with nowhere to go is missing
    // from the panel, not just disabled: with three built, producer 1 has both, while producer 2
    // has only the one back.
    struct Case {
        int built;
        int shown;
        bool next;
        bool previous;
    };
    const Case cases[] = {
        {1, 0, false, false},
        {3, 1, true, true},
        {3, 2, false, true},
        {9, 8, false, true},
    };
    for (const Case& c : cases) {
        // Build only adds producers, so the cases are ordered by rising number built.
        Build(c.built);
        ui.Open("Producer", c.shown);
        const nlohmann::json buttons = Panel()["buttons"];
        EXPECT_EQ(buttons.contains("button_nextP"), c.next) << c.built << " " << c.shown;
        EXPECT_EQ(buttons.contains("button_previousP"), c.previous) << c.built << " " << c.shown;
        windows().Panel_Producer_Close();
        ui.Wait(0.6);
    }
    // Nine producers are built by now, so producer 0 has a next one to step to. Both headers must
    // follow the index.
    ui.Open("Producer", 0);
    ui.Wait(0.5);
    ASSERT_TRUE(ui.Press("button_nextP").ok);
    EXPECT_EQ(UI_Panel_Producer::Instance()->idx, 1);
    EXPECT_EQ(Panel()["texts"]["text_c0_Header"], "Wheel Fitting");
    EXPECT_EQ(Panel()["texts"]["text_c1_upgradeHeader"], "Upgrade Wheel Fitting");
    ASSERT_TRUE(ui.Press("button_previousP").ok);
    EXPECT_EQ(UI_Panel_Producer::Instance()->idx, 0);
    EXPECT_EQ(Panel()["texts"]["text_c0_Header"], "Chassis Press");
    EXPECT_FALSE(Panel()["buttons"].contains("button_previousP"));
}

TEST_F(MainSceneProducerPanelTest, FiveLevelPurchasesAtTutorialStepFifteenAdvanceIt) {
    // The tutorial, waiting for the first tap on producer 0.
    UI_Panel_Tutorial& tutorial = *UI_Panel_Tutorial::Instance();
    // Sets the step directly instead of playing through the ones before; the tap on producer 0
    // then moves it to 15.
    tutorial.tutorialStep_start = 14;
    db().AddMoney(kRich);
    TapProducer(0);
    ASSERT_EQ(tutorial.tutorialStep_start, 15);
    for (int purchase = 1; purchase <= 6; ++purchase) {
        ASSERT_TRUE(ui.Press("button_upgradeLvl").ok) << purchase;
        // Purchases 1 to 4 leave the step at 15 and the fifth moves it to 16. The sixth is still
        // sold but does not advance the step again.
        EXPECT_EQ(tutorial.tutorialStep_start, purchase < 5 ? 15 : 16) << purchase;
    }
    EXPECT_EQ(Producer(0).lvl, 6);
}

TEST_F(MainSceneProducerPanelTest, TheInformationPopUpGoesAtTheNextTouch) {
    TapProducer(0);
    EXPECT_FALSE(HasText("text_info_title"));
    ASSERT_TRUE(ui.Press("button_info").ok);
    EXPECT_EQ(Panel()["texts"]["text_info_title"], "How a producer works");
    // A finger on the screen, as the client reports the mouse too.
    scene.input().touches.push_back(Touch{0, Vec2(10.0f), Vec2(0.0f), TouchPhase::Began});
    // One frame lets the panel see the touch. The list is cleared afterwards, so that the same
    // touch is not read as a new one in later frames.
    scene.Step(kFrame);
    scene.input().touches.clear();
    EXPECT_FALSE(HasText("text_info_title"));
    // The touch closes only the pop-up; the panel under it stays open.
    EXPECT_EQ(ui.ShownPanels(), "panel_Producer");
    ASSERT_TRUE(ui.Press("button_info").ok);
    windows().Panel_Producer_Close();
    // Closing the panel with the pop-up still open must clear this flag too.
    EXPECT_FALSE(UI_Panel_Producer::Instance()->infoPanelOpened);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// The statistics card's producer button, as the window manager runs it: the back
// key on that producer's panel returns to the statistics panel.
TEST_F(MainSceneProducerPanelTest, TheBackKeyReturnsToTheStatisticsItCameFrom) {
    Build(3);
    ui.Open("Stats", 0);
    windows().Panel_Stats_Close();
    windows().Panel_Producer_Open(2);
    // Marks the producer panel as opened from the statistics, which is what sends the back key
    // there instead of closing everything.
    windows().producerPanelOpened2nd = 1;
    ui.Wait(0.6);
    EXPECT_EQ(Panel()["texts"]["text_c0_Header"], "Frame Jig");
    // Producer 2 is the last of the three built, so it has no arrow to a next one.
    EXPECT_FALSE(Panel()["buttons"].contains("button_nextP"));
    ui.Back();
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "panel_Stats");
    EXPECT_EQ(windows().openedPanelIDX, 5);
    // From the statistics the back key leads to no panel at all, not back to the producer.
    ui.Back();
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "no panel");
}

}  // namespace
}  // namespace tw
