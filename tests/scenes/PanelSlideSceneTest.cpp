// A press while a panel slides in: the button moves under the finger between
// the pointer going down and up, and the press still counts.
#include <gtest/gtest.h>

#include "MainSceneUiFixture.h"
#include "factory/F_Producer.h"
#include "platform/input/InputState.h"
#include "platform/ui/UiCanvas.h"
#include "state/DataBase.h"

namespace tw {
namespace {

class PanelSlideSceneTest : public MainSceneUiFixture {
protected:
    UiBox ScreenBox(const char* layer, const char* name) {
        const UiRect& rect = *Element(layer, name)->GetComponent<UiRect>();
        const int node = scene.ui().NodeIndexOf(rect);
        return scene.ui().Nodes()[static_cast<std::size_t>(node)].screenBox;
    }
};

TEST_F(PanelSlideSceneTest, APressDuringTheSlideInBuys) {
    DataBase::Instance()->AddMoney(1000.0);
    ASSERT_TRUE(ui.Tap("F_Producer_0").ok);
    // Until the button has come onto the screen, as a player waits to see it.
    const float width = scene.input().screenSize.x;
    while (ScreenBox("panel_Producer", "button_upgradeLvl").Center().x < 0.0f ||
           ScreenBox("panel_Producer", "button_upgradeLvl").Center().x > width)
        ui.Wait(1.0 / 60.0);
    const UiBox before = ScreenBox("panel_Producer", "button_upgradeLvl");
    ASSERT_TRUE(ui.Press("button_upgradeLvl").ok);
    const UiBox after = ScreenBox("panel_Producer", "button_upgradeLvl");
    EXPECT_GT(after.Center().x - before.Center().x, before.Size().x * 0.5f)
        << "the button slid out from under the pointer";
    EXPECT_EQ(DataBase::Instance()->producers[0]->lvl, 1);
}

}  // namespace
}  // namespace tw
