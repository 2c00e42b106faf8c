// The window manager, the tap rule and the interface commands in the real
// MainScene, driven as a player drives it.
#include <gtest/gtest.h>

#include "MainSceneUiFixture.h"
#include "boosts/UI_Panel_Reward.h"
#include "platform/input/InputState.h"
#include "platform/ui/UiButton.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"
#include "ui/UI_Hud.h"
#include "ui/UI_Panel_Welcome.h"

namespace tw {
namespace {

// Adds to the shared fixture a check of the top bar and a drag made of single input frames, so
// that a test can choose how far the pointer slips between press and release.
class MainSceneInterfaceTest : public MainSceneUiFixture {
protected:
    bool TopBarShown() { return UI_Hud::Instance()->topPanel_background->activeSelf(); }
    // Press on the building, move `pixels` to the right, release there.
    void Drag(const std::string& building, float pixels) {
        // An ASSERT in a helper returns from the helper alone: a building that has no screen point
        // fails the test here, but the caller's next lines still run.
        Vec2 at;
        ASSERT_TRUE(ui.ScreenPointOf(building, at));
        InputState& input = scene.input();
        input.PressPointer(at);
        Step();
        // The move is spread over four frames, a quarter of the way in each: 12 pixels pass as 3,
        // 6, 9 and 12. The release then repeats the last position, so it adds no distance of its
        // own.
        for (int i = 1; i <= 4; ++i) {
            input.MovePointer(at + Vec2(pixels * i / 4.0f, 0.0f));
            Step();
        }
        input.ReleasePointer(at + Vec2(pixels, 0.0f));
        Step();
    }
    // The scene runs its frame on the input first and EndFrame closes that input frame after it.
    // Each press, move and release above therefore gets a frame of its own.
    void Step() {
        scene.Step(kFrame);
        scene.input().EndFrame();
    }
};

TEST_F(MainSceneInterfaceTest, ATapOnEachBuildingOpensItsPanel) {
    struct Case {
        const char* building;
        const char* layer;
        int index;
        const char* title;
    };
    const Case cases[] = {
        {"F_Producer_0", "panel_Producer", 0, "Producer"},
        {"F_Office", "panel_Office", 4, "Office"},
        {"F_Entrance_0", "panel_Entrance", 2, "Entrance"},
        {"F_Departure_0", "panel_Departure", 3, "Departure"},
        {"Parking_Sign", "panel_Parking", 1, "Parking"},
        {"F_RestArea_0", "panel_RestArea", 22, "Rest area"},
    };
    // Every pass has to end with no panel shown, because a building under a shown panel does not
    // answer and the next tap would fail. The 0.6 s wait outlasts the slide-out, after which the
    // index is -1 again and the flag is cleared.
    for (const Case& c : cases) {
        EXPECT_EQ(ui.Tap(c.building).text, std::string("tap ") + c.building + ": shown " + c.layer);
        EXPECT_EQ(windows().openedPanelIDX, c.index) << c.building;
        EXPECT_TRUE(windows().anyFullscreenPanelOpened);
        EXPECT_FALSE(TopBarShown()) << "a full-screen panel hides the top bar's background";
        const nlohmann::json panel = Shown(c.layer);
        EXPECT_EQ(panel["texts"]["text_title"], c.title);
        EXPECT_EQ(panel["buttons"]["button_close"]["interactable"], true);
        ASSERT_TRUE(ui.Press("button_close").ok) << c.building;
        ui.Wait(0.6);
        EXPECT_EQ(ui.ShownPanels(), "no panel");
        EXPECT_EQ(windows().openedPanelIDX, -1);
        EXPECT_FALSE(windows().anyFullscreenPanelOpened);
        EXPECT_TRUE(TopBarShown());
    }
}

// The building answers at once, before its panel has slid in: its look is pressed
// and springs back to the size it had.
TEST_F(MainSceneInterfaceTest, ATappedBuildingsLookIsPressed) {
    Transform& look =
        scene.Find("Producer_0")->transform().Find("Building")->gameObject().transform();
    // Taken before the tap, as the look has to come back to exactly this size: the comparison
    // after the wait has no tolerance, so a spring that stopped just short of it would fail.
    const Vec3 full = look.localScale();
    ui.Tap("F_Producer_0");
    EXPECT_LT(look.localScale().x, full.x * 0.97f);
    EXPECT_LT(look.localScale().z, full.z * 0.97f);
    ui.Wait(0.3);
    EXPECT_EQ(look.localScale(), full);
    ui.Press("button_close");
    ui.Wait(0.6);
    // Opens the producer's panel again only to have the following tap on the office refused.
    ui.Tap("F_Producer_0");
    const Vec3 office = scene.Find("Office")->transform().localScale();
    ui.Tap("F_Office");
    EXPECT_EQ(scene.Find("Office")->transform().localScale(), office)
        << "a refused tap presses nothing";
}

TEST_F(MainSceneInterfaceTest, ADragOverABuildingIsNoTap) {
    // The limit is a hundredth of the screen height in whole pixels. At a height of 960 it is 9,
    // so the first drag covers 11 pixels and is no tap, and the second covers 8 and still is one.
    // The exact limit is not pinned down here.
    const int threshold = static_cast<int>(scene.input().screenSize.y) / 100;
    Drag("F_Producer_0", static_cast<float>(threshold) + 2.0f);
    EXPECT_EQ(ui.ShownPanels(), "no panel");
    EXPECT_EQ(windows().openedPanelIDX, -1);
    Drag("F_Producer_0", static_cast<float>(threshold) - 1.0f);
    EXPECT_EQ(ui.ShownPanels(), "panel_Producer") << "a small slip is still a tap";
}

// Small panels set no flag, yet their dimmed background catches the tap first.
TEST_F(MainSceneInterfaceTest, NoBuildingAnswersUnderAShownPanel) {
    // One panel of each kind: Parking sets anyFullscreenPanelOpened and Settings does not, so the
    // tap has to be refused with the flag and without it.
    for (const char* panel : {"Parking", "Settings"}) {
        ui.Open(panel, 0);
        EXPECT_EQ(ui.Tap("F_Producer_0").text, "tap F_Producer_0: nothing opened") << panel;
        EXPECT_EQ(windows().panel_Producer->idx, 0);
        windows().CloseByName(panel);
        ui.Wait(0.6);
    }
    EXPECT_EQ(windows().openedPanelIDX, -1);
}

TEST_F(MainSceneInterfaceTest, TheSlideOutStillBlocksTaps) {
    ui.Tap("F_Office");
    ui.Press("button_close");
    // The full-screen flag outlives the press on the close button: it is still set after 0.4 s and
    // gone once another 0.2 s have passed. This is why the other tests wait 0.6 s after a close
    // before they tap again.
    ui.Wait(0.4);
    EXPECT_TRUE(windows().anyFullscreenPanelOpened);
    EXPECT_EQ(ui.Tap("F_Producer_0").text, "tap F_Producer_0: nothing opened");
    ui.Wait(0.2);
    EXPECT_FALSE(windows().anyFullscreenPanelOpened);
    EXPECT_EQ(ui.Tap("F_Producer_0").text, "tap F_Producer_0: shown panel_Producer");
}

// The window manager tracks two places: Settings takes openedPanelIDX and Language, opened over
// it, takes openedPanel_2_IDX. The back key empties the second place first and leaves the first at
// 20; only the next press closes Settings.
TEST_F(MainSceneInterfaceTest, TheBackKeyClosesTheTopmostTrackedPanelOnly) {
    ui.Open("Settings", 0);
    ui.Open("Language", 0);
    ui.Back();
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "panel_Settings");
    EXPECT_EQ(windows().openedPanel_2_IDX, -1);
    EXPECT_EQ(windows().openedPanelIDX, 20);
    ui.Back();
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "no panel");
    EXPECT_EQ(ui.Back().text, "back: nothing closed");
}

// Both indices are 1 here, but they count separately: 1 in the second place is the reward panel, 1
// in the first is Parking. The back key must neither close the reward nor reach past it to the
// panel below.
TEST_F(MainSceneInterfaceTest, TheBackKeyLeavesTheRewardPanelAlone) {
    ui.Open("Parking", 0);
    ui.Open("Reward", 0);
    ui.Back();
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "panel_Parking panel_Reward");
    EXPECT_EQ(windows().openedPanel_2_IDX, 1);
    EXPECT_EQ(windows().openedPanelIDX, 1);
}

// Its claim button is the reward panel's only way out, and it pays once.
TEST_F(MainSceneInterfaceTest, TheRewardPanelClosesByItsClaimAlone) {
    UI_Panel_Reward& reward = *UI_Panel_Reward::Instance();
    DataBase& db = *DataBase::Instance();
    // The reward is queued before the panel opens, so the claim has an amount to pay.
    reward.AddReward("investor", 250.0);
    reward.Open();
    EXPECT_EQ(windows().openedPanel_2_IDX, 1);
    EXPECT_FALSE(Shown("panel_Reward")["buttons"].contains("button_close"));
    ui.Wait(0.5);  // the panel slides in
    // Read after the slide-in and right before the press, so that the difference is the claim
    // alone.
    const double before = db.money;
    EXPECT_TRUE(ui.Press("button_claim").ok);
    EXPECT_DOUBLE_EQ(db.money, before + 250.0);
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "no panel");
    EXPECT_EQ(windows().openedPanel_2_IDX, -1);
    EXPECT_FALSE(ui.Press("button_claim").ok) << "hidden with its reward paid";
    EXPECT_DOUBLE_EQ(db.money, before + 250.0);
}

// The income earned away is taken with the panel's own button; the back key closes
// the panel and credits nothing.
TEST_F(MainSceneInterfaceTest, TheWelcomePanelPaysOnlyThroughItsTakeButton) {
    DataBase& db = *DataBase::Instance();
    // The amount is set anew in each pass, so the pass that takes it does not depend on what the
    // back key left behind.
    for (const bool take : {false, true}) {
        Save_Load::Instance()->offlineIncome = 500.0;
        UI_Panel_Welcome::Instance()->Open();
        EXPECT_EQ(windows().openedPanelIDX, 19);
        EXPECT_FALSE(Shown("panel_Welcome")["buttons"].contains("button_close"));
        ui.Wait(0.5);  // the panel slides in
        const double before = db.money;
        if (take) {
            EXPECT_TRUE(ui.Press("button_continue").ok);
        } else {
            ui.Back();
        }
        ui.Wait(0.6);
        EXPECT_EQ(ui.ShownPanels(), "no panel");
        EXPECT_DOUBLE_EQ(db.money, before + (take ? 500.0 : 0.0)) << (take ? "take" : "back");
    }
}

// The statistics card's producer button closes the statistics panel and opens the
// producer's at once; the back key returns there. The first panel's delayed hide
// must not end the full-screen state while the second is shown.
TEST_F(MainSceneInterfaceTest, AProducerOpenedFromTheStatisticsReturnsThere) {
    ui.Open("Stats", 0);
    // These calls stand for the card's button. The close comes first, so its delayed hide is still
    // pending when the producer's panel opens. With producerPanelOpened2nd at 1 the back key leads
    // to the statistics, index 5, and the value returns to 0.
    windows().Panel_Stats_Close();
    windows().Panel_Producer_Open(0);
    windows().producerPanelOpened2nd = 1;
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "panel_Producer");
    EXPECT_TRUE(windows().anyFullscreenPanelOpened);
    EXPECT_FALSE(TopBarShown());
    EXPECT_EQ(ui.Tap("F_Office").text, "tap F_Office: nothing opened");
    ui.Back();
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "panel_Stats");
    EXPECT_EQ(windows().openedPanelIDX, 5);
    EXPECT_EQ(windows().producerPanelOpened2nd, 0);
    EXPECT_TRUE(windows().anyFullscreenPanelOpened);
}

TEST_F(MainSceneInterfaceTest, APanelReopenedWithinItsSlideOutStaysShown) {
    ui.Tap("F_Producer_0");
    ui.Press("button_close");
    // Well inside the slide-out, so the first close still has its hide ahead of it when the panel
    // opens again. The longer wait below runs past that moment: a hide that did not notice the
    // reopening would take the panel away.
    ui.Wait(0.2);
    windows().Panel_Producer_Open(0);
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "panel_Producer");
    EXPECT_EQ(Shown("panel_Producer")["buttons"]["button_close"]["interactable"], true);
}

// A press can fail because the button is disabled, covered, on a hidden panel or not there at all.
// In each case ok is false; for the first two the text also names the reason, and for a covered
// button the element in front of it.
TEST_F(MainSceneInterfaceTest, PressesThatCannotHappenChangeNothing) {
    ui.Open("Parking", 0);
    UiButton& close = *Element("panel_Parking", "button_close")->GetComponent<UiButton>();
    close.interactable = false;
    EXPECT_EQ(Shown("panel_Parking")["buttons"]["button_close"]["interactable"], false);
    const UiCommandResult disabled = ui.Press("panel_Parking/button_close");
    EXPECT_FALSE(disabled.ok);
    EXPECT_EQ(disabled.text, "press panel_Parking/button_close: not interactable");
    close.interactable = true;
    // Settings opens over Parking, and its background now lies in front of Parking's close button,
    // which is itself interactable again.
    ui.Open("Settings", 0);
    const UiCommandResult covered = ui.Press("panel_Parking/button_close");
    EXPECT_FALSE(covered.ok);
    EXPECT_EQ(covered.text,
              "press panel_Parking/button_close: covered by panel_Settings/background");
    EXPECT_FALSE(ui.Press("panel_Office/button_close").ok) << "a hidden panel's button";
    EXPECT_FALSE(ui.Press("button_nowhere").ok);
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "panel_Parking panel_Settings");
    EXPECT_EQ(windows().openedPanelIDX, 20);
    // Of two shown buttons of one name the one in front is pressed.
    EXPECT_TRUE(ui.Press("button_close").ok);
    ui.Wait(0.6);
    EXPECT_EQ(ui.ShownPanels(), "panel_Parking");
}

TEST_F(MainSceneInterfaceTest, LayersFollowTheHeightOnlyOnWideScreens) {
    struct Case {
        Vec2 screen;
        float match;
    };
    // The switch lies at a width of 0.74 of the height, that value included: 740 x 1000 follows
    // the height, 739 x 1000 the width. The phone's 540 x 960 is about 0.56 and 1920 x 1080 about
    // 1.78.
    const Case cases[] = {{{540, 960}, 0}, {{740, 1000}, 1}, {{739, 1000}, 0}, {{1920, 1080}, 1}};
    for (const Case& c : cases) {
        scene.input().screenSize = c.screen;
        // The scalers take up the new screen size while the scene runs, so one frame has to pass
        // before they are read.
        ui.Wait(kFrame);
        for (const auto* layers :
             {&windows().scaler_canvas_0, &windows().scaler_canvas_1, &windows().scaler_canvas_2})
            for (const Ref<UiScaler>& scaler : *layers)
                EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.screen.x << "x" << c.screen.y;
    }
    EXPECT_EQ(windows().scaler_canvas_0.size(), 1u);
    // Every panel's and the tutorial's.
    EXPECT_EQ(windows().scaler_canvas_1.size() + windows().scaler_canvas_2.size(), 27u);
}

// The HUD counts as a layer of its own, so the dump has one layer at rest and two with a panel.
// The second dump is taken without a wait: a panel is listed from the moment it opens, not once it
// has slid in.
TEST_F(MainSceneInterfaceTest, TheDumpListsOnlyWhatIsShown) {
    const nlohmann::json before = Dump();
    EXPECT_TRUE(before["layers"].contains("HUD"));
    EXPECT_EQ(before["layers"].size(), 1u);
    EXPECT_EQ(before["openedPanelIDX"], -1);
    ui.Tap("F_Producer_0");
    const nlohmann::json after = Dump();
    EXPECT_EQ(after["openedPanelIDX"], 0);
    EXPECT_EQ(after["layers"].size(), 2u);
    EXPECT_EQ(ui.Dump(), ui.Dump()) << "the same state dumps the same text";
}

}  // namespace
}  // namespace tw
