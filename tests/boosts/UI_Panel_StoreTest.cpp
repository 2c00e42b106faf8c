/*
 * Tests the gem store from price tags to the values the rest of the game reads. Upgrades are
 * bought through the same Buy call throughout, with gems handed out first, so levels, prices,
 * effects and broadcasts come from real purchases. Further cases carry levels through a prestige
 * and two relaunches, time the exclamation mark's pulse, and follow a money pack from payment into
 * the reward queue.
 */
#include <gtest/gtest.h>

#include <string>

#include "BoostsTestGame.h"
#include "factory/FloorBoosts.h"

namespace tw {
namespace {

using UI_Panel_StoreTest = BoostsTestGame;

// Buys one level per pass, adding 1000 gems each time to cover the price, and does nothing once
// the level is reached. It can only raise, so callers must ask for levels in ascending order. A
// failed ASSERT_TRUE leaves this helper but not the test that called it.
void RaiseTo(UI_Panel_Store& store, int upgrade, int level) {
    while (store.Level(upgrade) < level) {
        DataBase::Instance()->AddGems(1000);
        ASSERT_TRUE(store.Buy(upgrade)) << upgrade;
    }
}

TEST_F(UI_Panel_StoreTest, EveryEliteUpgradeAtLevelsZeroOneAndItsMaximum) {
    struct Row {
        int upgrade, level;
        const char* price;
        const char* effect;
    };
    // Levels carry over from row to row, so each upgrade's rows must ascend. Upgrade 5, for
    // example, starts at 30s and gains 10s a level: 40s at level 1 and 130s at level 10, where MAX
    // replaces the price.
    const Row rows[] = {
        {0, 0, "<sprite=1> 20", "0%"},  {0, 1, "<sprite=1> 40", "5%"},
        {0, 3, "<sprite=1> 80", "15%"}, {0, 20, "MAX", "100%"},
        {1, 0, "<sprite=1> 25", "0%"},  {1, 1, "<sprite=1> 50", "5%"},
        {1, 20, "MAX", "100%"},         {2, 0, "<sprite=1> 50", "6"},
        {2, 1, "<sprite=1> 50", "7"},   {2, 6, "MAX", "12"},
        {3, 0, "<sprite=1> 25", "0%"},  {3, 1, "<sprite=1> 50", "50%"},
        {3, 10, "MAX", "500%"},         {4, 0, "<sprite=1> 30", "0%"},
        {4, 1, "<sprite=1> 40", "10%"}, {4, 10, "MAX", "100%"},
        {5, 0, "<sprite=1> 25", "30s"}, {5, 1, "<sprite=1> 40", "40s"},
        {5, 10, "MAX", "130s"},         {6, 0, "<sprite=1> 35", "0%"},
        {6, 1, "<sprite=1> 45", "5%"},  {6, 10, "MAX", "50%"},
        {7, 0, "<sprite=1> 25", "30s"}, {7, 1, "<sprite=1> 40", "40s"},
        {7, 10, "MAX", "130s"},         {8, 0, "<sprite=1> 35", "0%"},
        {8, 1, "<sprite=1> 45", "5%"},  {8, 10, "MAX", "50%"},
        {9, 0, "<sprite=1> 25", "30s"}, {9, 1, "<sprite=1> 40", "40s"},
        {9, 10, "MAX", "130s"},
    };
    Launch();
    for (const Row& r : rows) {
        RaiseTo(*store_panel, r.upgrade, r.level);
        EXPECT_EQ(store_panel->PriceText(r.upgrade), r.price) << r.upgrade << " at " << r.level;
        EXPECT_EQ(store_panel->EffectText(r.upgrade), r.effect) << r.upgrade << " at " << r.level;
        // Plenty of gems for any price, so that only the maximum level can make CanBuy refuse.
        db->gems = 100000;
        EXPECT_EQ(store_panel->CanBuy(r.upgrade), r.level < UI_Panel_Store::MaxLevel(r.upgrade));
    }
    // What the rest of the game reads from the levels.
    EXPECT_FLOAT_EQ(db->multiple_workers_in_car, 0.02f + 20 * 0.05f);
    // By now the loop has left every upgrade at its maximum; 20 levels of 5% double the speed from
    // 1.4 to 2.8.
    EXPECT_FLOAT_EQ(db->speed_workers, 1.4f + 1.4f * 0.05f * 20.0f);
    EXPECT_EQ(EliteConveyorLvl(), 10);
    EXPECT_EQ(EliteEntryLvl(), 10);
    EXPECT_EQ(EliteExitLvl(), 10);
    EXPECT_EQ(Ads_Controller::ExpressSeconds("express_producers"), 130);
}

TEST_F(UI_Panel_StoreTest, PurchasesTakeThePriceAndBroadcastTheirChange) {
    Launch();
    int heard[5] = {};
    // The position in this array is the number that Row::broadcast refers to.
    Delegate* broadcasts[5] = {&UI_Panel_Store::changeWorkersSpeed, &UI_Panel_Store::reloadPVs,
                               &UI_Panel_Store::reloadConveyorSpeed,
                               &UI_Panel_Store::reloadEntrySpeed, &UI_Panel_Store::reloadExitSpeed};
    for (int i = 0; i < 5; ++i) broadcasts[i]->Subscribe(this, [&heard, i] { ++heard[i]; });
    struct Row {
        int upgrade;
        int broadcast;  // -1 none
    };
    const Row rows[] = {{0, -1}, {1, 0}, {2, 1},  {3, -1}, {4, 2},
                        {5, -1}, {6, 3}, {7, -1}, {8, 4},  {9, -1}};
    for (const Row& r : rows) {
        // Copied before the refused purchase too, so a broadcast sent without a sale would also
        // show up as a wrong difference.
        int before[5];
        std::copy(std::begin(heard), std::end(heard), before);
        db->gems = store_panel->Price(r.upgrade) - 1;
        EXPECT_FALSE(store_panel->Buy(r.upgrade)) << "one gem short of " << r.upgrade;
        EXPECT_EQ(store_panel->Level(r.upgrade), 0);
        EXPECT_DOUBLE_EQ(db->gems, store_panel->Price(r.upgrade) - 1);
        db->gems += 1;
        EXPECT_TRUE(store_panel->Buy(r.upgrade));
        EXPECT_EQ(store_panel->Level(r.upgrade), 1);
        EXPECT_DOUBLE_EQ(db->gems, 0.0);
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(heard[b] - before[b], b == r.broadcast ? 1 : 0) << r.upgrade << " " << b;
    }
    // The delegates are static and outlive this test, while the handlers write to the local array
    // heard; left subscribed, a later broadcast would write to a dead stack frame.
    for (Delegate* broadcast : broadcasts) broadcast->Unsubscribe(this);
}

TEST_F(UI_Panel_StoreTest, ElitePurchasesSurviveAPrestige) {
    Launch();
    RaiseTo(*store_panel, UI_Panel_Store::kWorker_0, 3);
    RaiseTo(*store_panel, UI_Panel_Store::kExit_1, 2);
    Relaunch(5);
    // The flag is raised before the reset, and the relaunch that follows reads the levels back
    // from the store rather than from memory.
    PrestigeController::Instance()->reseting = true;
    save->ResetDataOnPrestige_New();
    Relaunch(5);
    EXPECT_EQ(store_panel->Level(UI_Panel_Store::kWorker_0), 3);
    EXPECT_EQ(store_panel->Level(UI_Panel_Store::kExit_1), 2);
    // Three levels of 0.05 on top of the base 0.02.
    EXPECT_NEAR(db->multiple_workers_in_car, 0.17f, 1e-5) << "the bought share of a second worker";
    store_panel->Save();
    EXPECT_EQ(store.GetInt("ST0"), 3);
    EXPECT_EQ(store.GetInt("ST9"), 2);
}

TEST_F(UI_Panel_StoreTest, ExclamationMarkFollowsTheWorkerUpgradesAndRestsAfterClosing) {
    Launch();
    // The cheapest worker upgrade costs 20 gems at level 0, so 19 leave the mark hidden and one
    // more brings it up.
    db->AddGems(19);
    EXPECT_FALSE(store_panel->exclamationShown);
    db->AddGems(1);
    EXPECT_TRUE(store_panel->exclamationShown);
    EXPECT_TRUE(store_panel->exclamationPulse);
    store_panel->ClosePanel();
    EXPECT_TRUE(store_panel->exclamationShown);
    EXPECT_FALSE(store_panel->exclamationPulse);
    Run(119.0);
    // Adding nothing makes the store look at the mark again without changing the balance. At 119 s
    // after closing the pulse still rests; at 120.5 s it is back.
    db->AddGems(0);
    EXPECT_FALSE(store_panel->exclamationPulse);
    Run(1.5);
    db->AddGems(0);
    EXPECT_TRUE(store_panel->exclamationPulse);
}

TEST_F(UI_Panel_StoreTest, AMoneyPackTheGemsCannotPayChangesNothing) {
    Launch();
    // One gem short; the refusal must leave both the reward queue and the balance as they were.
    db->gems = store_panel->prices_moneyPacks[2] - 1;
    EXPECT_FALSE(store_panel->BuyMoneyPack(2));
    EXPECT_TRUE(reward->rewards.empty());
    EXPECT_DOUBLE_EQ(db->gems, store_panel->prices_moneyPacks[2] - 1);
    db->gems += 1;
    EXPECT_TRUE(store_panel->BuyMoneyPack(2));
    EXPECT_DOUBLE_EQ(db->gems, 0);
    ASSERT_EQ(reward->rewards.size(), 1u);
    EXPECT_EQ(reward->currentReward, "moneyPack_2");
    EXPECT_TRUE(reward->open);
}

}  // namespace
}  // namespace tw
