// The boosts on the real MainScene: what a granted reward changes on the
// floor, and the prestige multiplier a saved game brings.
#include "MainSceneFixture.h"
#include "boosts/Ads_Controller.h"
#include "boosts/Boosters_Data.h"
#include "factory/F_Producer.h"
#include "factory/F_Worker.h"
#include "parking/Parking_Controller.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"

namespace tw {
namespace {

// Rewards are claimed here straight on the controller by their name, without panels, and the
// effect is read from the producers and workers themselves.
class MainSceneBoostsTest : public MainSceneFixture {
protected:
    F_Producer& Producer0() { return *DataBase::Instance()->producers[0].Get(); }
    // Bonus workers share the "worker" tag with the ordinary ones, so the flag on the component
    // tells them apart; a tagged object without that component is skipped.
    int BonusWorkers() {
        int count = 0;
        for (const GameObject* object : scene.FindWithTag("worker")) {
            const F_Worker* worker = object->GetComponent<F_Worker>();
            if (worker != nullptr && worker->bonusWorker) ++count;
        }
        return count;
    }
};

TEST_F(MainSceneBoostsTest, DoubledRevenueAndTheIncomeBoosterRaiseTheCarValueUntilTheBoostEnds) {
    Build();
    RunFor(1.0f);
    const double plain = Producer0().totalCarValue;
    ASSERT_GT(plain, 0.0);
    Ads_Controller& ads = *Ads_Controller::Instance();
    ASSERT_TRUE(ads.Rewarded_ClaimReward("rev_x2_0", 0.0));
    EXPECT_DOUBLE_EQ(Producer0().totalCarValue, 2 * plain);
    // Shortens the running boost to 3 s so that the 4 s run passes its end. The value must fall
    // back by itself, as nothing here asks for a recalculation.
    ads.timer_rev_x2_ad = 3;
    RunFor(4.0f);
    EXPECT_DOUBLE_EQ(Producer0().totalCarValue, plain) << "back without opening a panel";

    // Writing the level directly does not refresh the car value, so the update has to be called by
    // hand. Level 20 is expected to triple the plain value.
    Boosters_Data::Instance()->booster_producer_income_lvl[0] = 20;
    Producer0().UpdateTotalCarValue();
    EXPECT_DOUBLE_EQ(Producer0().totalCarValue, 3 * plain);
}

TEST_F(MainSceneBoostsTest, ExtraWorkersArriveAtOnceAndExpressProductionTakesNoTime) {
    Build();
    Parking_Controller::Instance()->gameObject().SetActive(false);
    RunFor(1.0f);
    Ads_Controller& ads = *Ads_Controller::Instance();
    ASSERT_TRUE(ads.Rewarded_ClaimReward("extra_workers", 20));
    RunFor(15.0f);
    EXPECT_EQ(BonusWorkers(), 20);

    // A value other than 0 in all steps, so that the zeros below can only come from the claim.
    Producer0().processing_actual.fill(2.5f);  // steps under way
    ASSERT_TRUE(ads.Rewarded_ClaimReward("express_producers", 0.0));
    for (float left : Producer0().processing_actual) EXPECT_EQ(left, 0.0f) << "finished at once";
    // The two runs bracket the end of the boost: after 29 s it still holds, after 30.5 s the
    // multiplier is back at 1.
    RunFor(29.0f);
    EXPECT_EQ(ads.multiplier_producer_speed, 0);
    RunFor(1.5f);
    EXPECT_EQ(ads.multiplier_producer_speed, 1);
}

TEST_F(MainSceneBoostsTest, ASavedPrestigeLevelMultipliesEveryCarValue) {
    Dt record;
    record.prestigeLvl = 2;
    // The record has to be in the store before Build, since the level is meant to arrive with the
    // loaded game.
    StoreRecord(record);
    Build();
    RunFor(0.5f);
    PrestigeController& prestige = *PrestigeController::Instance();
    EXPECT_EQ(prestige.prestigeLvl, 2);
    EXPECT_DOUBLE_EQ(prestige.prestigeMultiplier, 1 * 3 * 2.5);
    const double raised = Producer0().totalCarValue;
    // Level 0 gives the value to compare with. The multiplier must be recalculated before the car
    // value that uses it; the saved level 2 gave 1 * 3 * 2.5 = 7.5 times as much.
    prestige.prestigeLvl = 0;
    prestige.CalculatePrestigeMultiplier();
    Producer0().UpdateTotalCarValue();
    EXPECT_DOUBLE_EQ(raised, 7.5 * Producer0().totalCarValue);
}

}  // namespace
}  // namespace tw
