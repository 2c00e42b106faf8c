// What the dump shows the tutorial pointing at, read from the screen as a
// player sees it: the building under its marker, the button under its hand,
// nothing once it points at nothing.
#include <gtest/gtest.h>

#include "scenes/MainSceneUiFixture.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {
namespace {

class TutorialPointersTest : public MainSceneUiFixture {
protected:
    TutorialPointersTest() : MainSceneUiFixture(Tutorial::Play) {}

    int Step() { return UI_Panel_Tutorial::Instance()->tutorialStep_start; }
    nlohmann::json Pointers() { return Dump()["pointers"]; }
    void Next() {
        ui.Wait(0.6);
        ASSERT_TRUE(ui.Press("button_next").ok) << "at step " << Step();
    }
};

TEST_F(TutorialPointersTest, TheDumpShowsTheBuildingUnderTheMarkerAndTheButtonUnderTheHand) {
    EXPECT_TRUE(Pointers().is_null()) << "the welcome points at nothing";
    Next();
    EXPECT_EQ(Pointers()["markers"], nlohmann::json::array({"Parking_Sign"}));
    EXPECT_EQ(Pointers()["hands"], nlohmann::json::array());
    ASSERT_TRUE(RunUntil([&] { return Step() == 6; }, 90.0f)) << "at step " << Step();
    EXPECT_TRUE(Pointers().is_null()) << "the body sold: nothing to point at";
    Next();
    Next();
    EXPECT_EQ(Pointers()["markers"], nlohmann::json::array({"F_Entrance_0"}));
    ui.Wait(1.5);  // the camera swings over to the booth
    ASSERT_TRUE(ui.Tap("F_Entrance_0").ok);
    EXPECT_EQ(Pointers()["hands"], nlohmann::json::array({"panel_Entrance/card_0/button_upgrade"}));
    EXPECT_EQ(Pointers()["markers"], nlohmann::json::array());
}

}  // namespace
}  // namespace tw
