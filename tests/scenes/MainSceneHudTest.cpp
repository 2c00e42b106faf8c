// The HUD's buttons in the real MainScene, pressed as a player presses them.
#include <gtest/gtest.h>

#include <vector>

#include "MainSceneUiFixture.h"
#include "PrestigeSceneFixture.h"
#include "ui/UI_Hud.h"

namespace tw {
namespace {

class MainSceneHudTest : public MainSceneUiFixture {};

TEST_F(MainSceneHudTest, EachHudButtonOpensItsPanelThroughTheWindowManager) {
    struct Case {
        const char* button;
        const char* layer;
        int index;
        bool fullscreen;
    };
    const Case cases[] = {
        {"button_stats", "panel_Stats", 5, true},
        {"button_quests", "panel_Quests", 6, true},
        {"button_store", "panel_Store", 14, true},
        {"button_prestige", "panel_Prestige", 18, true},
        {"button_settings", "panel_Settings", 20, false},
        {"button_x2AD", "panel_x2AD", 7, true},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ui.Press(std::string("HUD/") + c.button).ok) << c.button;
        ui.Wait(0.6);
        EXPECT_EQ(ui.ShownPanels(), c.layer) << c.button;
        EXPECT_EQ(windows().openedPanelIDX, c.index) << c.button;
        EXPECT_EQ(windows().anyFullscreenPanelOpened, c.fullscreen) << c.button;
        // While a full-screen panel is shown the bar of buttons is away with the top bar.
        EXPECT_EQ(Shown("HUD")["buttons"].contains("button_quests"), !c.fullscreen) << c.button;
        EXPECT_EQ(Shown("HUD")["texts"].contains("text_multipliers"), !c.fullscreen) << c.button;
        ui.Back();
        ui.Wait(0.6);
        EXPECT_EQ(ui.ShownPanels(), "no panel") << c.button;
        EXPECT_TRUE(Shown("HUD")["buttons"].contains("button_quests")) << c.button;
    }
}

TEST_F(MainSceneHudTest, TheBarOfButtonsLeavesTheFactoryInViewAtPhoneSize) {
    for (const char* name : {"button_stats", "button_settings", "button_x2AD"}) {
        const UiBox box = Element("HUD", name)->GetComponent<UiRect>()->ScreenBox();
        // 540 x 960: big enough for a finger, inside the screen.
        EXPECT_GE(box.Size().x, 70.0f) << name;
        EXPECT_GE(box.Size().y, 40.0f) << name;
        EXPECT_GE(box.min.x, 0.0f) << name;
        EXPECT_LE(box.max.x, 540.0f) << name;
    }
    const UiBox bar = Element("HUD", "hudButtons")->GetComponent<UiRect>()->ScreenBox();
    EXPECT_LE(bar.Size().y, 960.0f * 0.1f) << "a tenth of the screen at most";
    EXPECT_EQ(bar.max.y, 960.0f);
}

class HudBarAcrossPrestigesTest : public PrestigeSceneFixture {
protected:
    // The bar's shown buttons, left to right, in pixels.
    std::vector<UiBox> ShownButtons() {
        std::vector<UiBox> boxes;
        for (const Transform* child : scene->Find("hudButtons")->transform().Children()) {
            if (child->gameObject().activeSelf())
                boxes.push_back(child->gameObject().GetComponent<UiRect>()->ScreenBox());
        }
        return boxes;
    }
};

// Buttons join the bar as the game opens them (stats and store after the office
// tutorial, prestige with its tutorial, golden workers from the first prestige):
// at every stage the shown ones stand evenly across the bar, leaving no hole.
TEST_F(HudBarAcrossPrestigesTest, TheShownButtonsStandEvenlyAcrossTheBar) {
    struct Case {
        int tutorials;  // steps of the office and prestige tutorials; -1 for a new player
        int prestigeLvl;
        std::size_t shown;
    };
    const Case cases[] = {{-1, 0, 2}, {1, 0, 5}, {1, 1, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE("prestige " + std::to_string(c.prestigeLvl) + ", tutorials " +
                     std::to_string(c.tutorials));
        Dt run;
        run.tutorialStep_start = c.tutorials < 0 ? -1 : -2;
        run.tutorialStep_office = run.tutorialStep_prestige = c.tutorials;
        run.prestigeLvl = c.prestigeLvl;
        StoreRecord(run);
        Start();
        ui().Wait(0.1);
        const std::vector<UiBox> boxes = ShownButtons();
        ASSERT_EQ(boxes.size(), c.shown);
        const UiBox bar = scene->Find("hudButtons")->GetComponent<UiRect>()->ScreenBox();
        const float gap = boxes[1].min.x - boxes[0].max.x;
        EXPECT_GT(gap, 0.0f);
        for (std::size_t i = 1; i < boxes.size(); ++i)
            EXPECT_NEAR(boxes[i].min.x - boxes[i - 1].max.x, gap, 0.5f) << "at " << i;
        EXPECT_NEAR(boxes.front().min.x - bar.min.x, gap / 2.0f, 0.5f);
        EXPECT_NEAR(bar.max.x - boxes.back().max.x, gap / 2.0f, 0.5f);
        scene->TearDown();
    }
}

}  // namespace
}  // namespace tw
