#include "platform/input/InputState.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"
#include "scenes/MainSceneFixture.h"
#include "state/DataBase.h"
#include "ui/UI_Hud.h"

namespace tw {
namespace {

class UI_HudTest : public MainSceneFixture {
protected:
    void SetUp() override {
        scene.input().screenSize = Vec2(540, 960);
        Build();
        RunFor(kFrame);
        hud = UI_Hud::Instance();
        ASSERT_NE(hud, nullptr);
    }
    const std::string& Money() const { return hud->text_money->text; }
    const std::string& Gems() const { return hud->text_gems->text; }

    UI_Hud* hud = nullptr;
};

TEST_F(UI_HudTest, BalancesShowInTheirFormatsAndFollowEveryChange) {
    EXPECT_EQ(Money(), "<sprite=0> 0<color=#2AC566>");
    EXPECT_EQ(Gems(), "<sprite=1> 0");
    DataBase& db = *DataBase::Instance();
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
    EXPECT_FALSE(scene.ui().IsPointerOverUi(Vec2(270, bar.max.y + 40)));
}

}  // namespace
}  // namespace tw
