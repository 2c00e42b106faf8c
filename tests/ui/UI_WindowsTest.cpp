// The window manager's events, tutorial steps, HUD switch and splash screen,
// on the real MainScene.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "scenes/MainSceneUiFixture.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {
namespace {

class UI_WindowsTest : public MainSceneUiFixture {
protected:
    // Fetched after the base fixture's constructor has run. The tests write its step fields
    // directly instead of playing through the tutorial.
    UI_Panel_Tutorial* tutorial = UI_Panel_Tutorial::Instance();
};

// Each row gives the step before and after one call. The first eight rows sit on a step that the
// call advances by one. The last three must leave it alone: Producer opens at 15 instead of 14,
// Office is no part of step 14, and Parking closes at 17, the step at which only its opening
// counts.
TEST_F(UI_WindowsTest, OpeningAndClosingAdvanceTheTutorialAtItsSteps) {
    struct Case {
        const char* panel;
        bool open;  // else close
        int step, after;
    };
    const Case cases[] = {
        {"Producer", true, 14, 15},  {"Producer", false, 16, 17},  {"Parking", true, 17, 18},
        {"Parking", false, 22, 23},  {"Entrance", true, 8, 9},     {"Entrance", false, 10, 11},
        {"Departure", true, 11, 12}, {"Departure", false, 13, 14}, {"Producer", true, 15, 15},
        {"Office", true, 14, 14},    {"Parking", false, 17, 17},
    };
    for (const Case& c : cases) {
        // Set afresh for each row, so no result depends on the row before, although the windows
        // themselves carry over.
        tutorial->tutorialStep_start = c.step;
        if (c.open) {
            windows().OpenByName(c.panel, 0);
        } else {
            windows().CloseByName(c.panel);
        }
        EXPECT_EQ(tutorial->tutorialStep_start, c.after)
            << c.panel << (c.open ? " open" : " close");
    }
}

// Opening is enough to move each counter from 0 to 1. The check between the two calls shows that
// the office panel leaves the prestige counter alone.
TEST_F(UI_WindowsTest, TheOfficeAndPrestigePanelsEndTheirTutorials) {
    tutorial->tutorialStep_office = 0;
    tutorial->tutorialStep_prestige = 0;
    windows().Panel_Office_Open();
    EXPECT_EQ(tutorial->tutorialStep_office, 1);
    EXPECT_EQ(tutorial->tutorialStep_prestige, 0);
    windows().Panel_Prestige_Open();
    EXPECT_EQ(tutorial->tutorialStep_prestige, 1);
}

// The delegates are static members of UI_Windows and outlive this test, while the handlers write
// to its local counters. That is why every subscription made here is removed on the last line.
TEST_F(UI_WindowsTest, EventsAreRaisedOnceEachAndTheBonusWindowsReportTheirClose) {
    int opened = 0, closed = 0, opened2nd = 0, closed2nd = 0, bonus = 0;
    const std::pair<Delegate*, int*> counters[] = {{&UI_Windows::openAnyPanelEvent, &opened},
                                                   {&UI_Windows::closeAnyPanelEvent, &closed},
                                                   {&UI_Windows::openAny2ndPanelEvent, &opened2nd},
                                                   {&UI_Windows::closeAny2ndPanelEvent, &closed2nd},
                                                   {&UI_Windows::closeAnyAdBonusWindow, &bonus}};
    for (const auto& [event, count] : counters) event->Subscribe(this, [count] { ++*count; });
    windows().Panel_Quests_Open();
    windows().Panel_Quests_Close();
    EXPECT_EQ(closed, 0) << "raised when the hide is done, 0.5 s later";
    // Together with the frames before it, this passes the 0.5 s hide, after which the close event
    // is due.
    ui.Wait(0.6);
    EXPECT_EQ(std::tie(opened, closed, opened2nd, closed2nd), std::make_tuple(1, 1, 0, 0));
    // These five count as second-level panels, so the first-level counters are not looked at
    // again. All five raise the open and close events, but only four raise the bonus event.
    for (const char* panel :
         {"Investor", "ExtraWorkers", "Expressproducer", "ExpressEntrance", "ExpressDeparture"}) {
        windows().OpenByName(panel);
        windows().CloseByName(panel);
    }
    ui.Wait(0.6);
    EXPECT_EQ(std::tie(opened2nd, closed2nd), std::make_tuple(5, 5));
    EXPECT_EQ(bonus, 4) << "the investor's close raises no bonus event";
    // Raises the bonus event directly with no panel involved, taking the count from 4 to 5.
    windows().CloseBonusWindowEvent();
    EXPECT_EQ(bonus, 5);
    for (const auto& [event, count] : counters) event->Unsubscribe(this);
}

TEST_F(UI_WindowsTest, TheHudHidesWholeAndTheDebugPanelIsUntracked) {
    windows().HUD_Hide();
    EXPECT_TRUE(Shown("HUD").is_null());
    windows().HUD_Show();
    EXPECT_FALSE(Shown("HUD").is_null());
    windows().Panel_Debug_Open();
    // Both indices stay at -1 with the debug panel open, so neither level records it.
    EXPECT_EQ(windows().openedPanelIDX, -1);
    EXPECT_EQ(windows().openedPanel_2_IDX, -1);
    ui.Back();
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "panel_Debug") << "the back key does not close it";
}

TEST(UI_WindowsSplashTest, TheSplashScreenGoesAfterOneSecond) {
    Scene scene;
    GameObject& splash = scene.CreateObject("Splash");
    scene.Instantiate(
        [&](GameObject& root) { root.AddComponent<UI_Windows>().splashscreen = splash; },
        "UI_Windows", Vec3(0.0f));
    // 58 frames make about 0.97 s and the four after them about 1.03 s, so the two checks bracket
    // the one-second mark with two frames to spare on either side.
    for (int frame = 0; frame < 58; ++frame) scene.Step(1.0f / 60.0f);
    EXPECT_TRUE(splash.activeSelf());
    for (int frame = 0; frame < 4; ++frame) scene.Step(1.0f / 60.0f);
    EXPECT_FALSE(splash.activeSelf());
    scene.TearDown();
}

}  // namespace
}  // namespace tw
