/*
 * Drives the HUD's rewarded-video offers through game time and checks which buttons are up and in
 * which slot. Each case launches a game, raises offers through the floor's Activate functions,
 * steps time with Run and then reads Shown, SlotOf or a button's position. Buttons go by index: 1
 * for producers, 2 for entrances, 3 for departures.
 */
#include <gtest/gtest.h>

#include "BoostsTestGame.h"
#include "factory/FloorBoosts.h"
#include "platform/ui/UiRect.h"

namespace tw {
namespace {

class UI_Hud_ADButtonsTest : public BoostsTestGame {
protected:
    // A returning player's HUD with its four buttons resting off screen.
    void LaunchWithButtons() {
        // The record must be in the store before Launch builds the scene on it; without one the
        // player counts as new and offers stay away for minutes.
        store.SetRecord("Dt", [] {
            Dt record;
            record.save = 1;
            record.sessionNr = 3;
            return record.ToJson();
        }());
        Launch();
        hud->positions = {{-100, 400}, {-100, 250}, {-100, 100}, {-100, -50}};
        hud->position_reset = {300, 0};
        for (int b = 0; b < UI_Hud_ADButtons::kButtons; ++b) {
            UiRect& rect = scene().CreateObject("button").AddComponent<UiRect>();
            rect.SetAnchoredPosition({300.0f, -400.0f});
            hud->buttons[static_cast<std::size_t>(b)] = &rect;
        }
        Run(61.0);  // the first cool-down
    }
    Vec2 At(int button) {
        return hud->buttons[static_cast<std::size_t>(button)]->anchoredPosition();
    }
};

TEST_F(UI_Hud_ADButtonsTest, ShownButtonsFillTheSlotsInOrderAndCloseUp) {
    LaunchWithButtons();
    ActivateEntrancesbutton();
    ActivateProducersbutton();
    ActivateEntrancesbutton();  // a second booth's long queue changes nothing
    EXPECT_EQ(hud->buttons_active, (std::vector<int>{2, 1}));
    // Time for the slide to finish: slots follow the order of activation, so button 2 takes the
    // first position and button 1 the second.
    Run(1.5);
    EXPECT_EQ(At(2), Vec2(-100, 400));
    EXPECT_EQ(At(1), Vec2(-100, 250));
    ads->Close_ExpressEntrance();
    Run(1.5);
    EXPECT_EQ(hud->SlotOf(1), 0);
    EXPECT_EQ(At(1), Vec2(-100, 400)) << "the producer button slides up";
    EXPECT_EQ(At(2).x, 300.0f) << "the entrance button rests off screen";
    ActivateEntrancesbutton();
    EXPECT_FALSE(hud->Shown(2)) << "60 s of cool-down first";
}

TEST_F(UI_Hud_ADButtonsTest, AButtonShowsFor29SecondsThenRestsAMinute) {
    LaunchWithButtons();
    ActivateDeparturesbutton();
    Run(28.5);
    EXPECT_TRUE(hud->Shown(3));
    Run(1.0);
    EXPECT_FALSE(hud->Shown(3));
    Run(59.0);
    // 88.5 s after the offer appeared its rest is not yet over; the next 1.5 s carry it past the
    // minute.
    ActivateDeparturesbutton();
    EXPECT_FALSE(hud->Shown(3));
    Run(1.5);
    ActivateDeparturesbutton();
    EXPECT_TRUE(hud->Shown(3));
}

TEST_F(UI_Hud_ADButtonsTest, ABrandNewPlayerSeesNoOfferForFiveMinutes) {
    Launch();
    Run(300.0);
    ActivateProducersbutton();
    EXPECT_FALSE(hud->Shown(1));
    Run(61.0);
    ActivateProducersbutton();
    EXPECT_TRUE(hud->Shown(1));
    EXPECT_TRUE(ads->Rewarded_ClaimReward("express_producers", 0.0));
    EXPECT_FALSE(hud->Shown(1)) << "a granted boost takes its button away";
}

}  // namespace
}  // namespace tw
