/*
 * Checks the reward panel, which queues granted rewards and presents the front one until it is
 * claimed. One case fills the queue from a video, an investor and a gem purchase, then claims it
 * empty. The other queues each kind alone and compares icon, text key, amount and route with a
 * table.
 */
#include <gtest/gtest.h>

#include "BoostsTestGame.h"

namespace tw {
namespace {

using UI_Panel_RewardTest = BoostsTestGame;

TEST_F(UI_Panel_RewardTest, QueuedRewardsAreShownAndClaimedOneAfterAnother) {
    Launch();
    db->gems = 1000;
    ads->currentPlacement = "rev_x2_0";
    ads->SetRewardWindow();
    // Set before AddReward: an investor entry queued without a value of its own takes its amount
    // from here and keeps it.
    reward->currentValue = 14000;
    reward->AddReward("investor");
    ASSERT_TRUE(store_panel->BuyMoneyPack(0));
    ASSERT_TRUE(reward->open);

    struct Row {
        const char* kind;
        int icon;
        const char* key;
        const char* value;
    };
    // Rows stand in queueing order, since each Claim brings up the next reward.
    const Row rows[] = {
        {"rev_x2_0", 0, "x2_income_time", "+1h"},
        {"investor", 6, "money", "+14 000<color=#2AC566>"},
        {"moneyPack_0", 5, "money", "+0<color=#2AC566>"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(reward->currentReward, r.kind);
        EXPECT_EQ(reward->iconIndex, r.icon) << r.kind;
        EXPECT_EQ(reward->descriptionKey, r.key) << r.kind;
        EXPECT_EQ(reward->valueText, r.value) << r.kind;
        reward->currentValue = 15;  // a later offer does not change a queued amount
        EXPECT_TRUE(reward->Claim()) << r.kind;
    }
    EXPECT_FALSE(reward->open);
    EXPECT_FALSE(reward->Claim()) << "a press after the last claim";
    EXPECT_EQ(ads->revX2Lvl, 1);
    // Only the investor's 14000 arrives; the money pack is worth 0 in this fresh game.
    EXPECT_DOUBLE_EQ(db->money, 14000);
}

TEST_F(UI_Panel_RewardTest, EveryKindShowsItsPictureTextAndAmount) {
    Launch();
    // Level 3 at 10 s a level on top of 30 s gives the entrance +60s, while the other two stay at
    // +30s.
    store_panel->lvl_booster_Entry_1 = 3;
    // The base of both offline rows: doubled it reads +2 000, tripled +3 000.
    save->offlineIncome = 1000;
    struct Row {
        const char* kind;
        double value;
        int icon;
        const char* key;
        const char* text;
        int route;
    };
    const Row rows[] = {
        {"rev_x2_1", 0, 0, "x2_income_time", "+2h", 1},
        {"rev_x2_2", 0, 0, "x2_income_time", "+3h", 1},
        {"rev_x2_3", 15, 9, "coins", "+15", 1},
        {"rev_x2_4", 30, 11, "coins", "+30", 1},
        {"extra_workers", 30, 1, "ui_extraworkers_title", "+30", 1},
        {"express_producers", 0, 2, "instant_production_time", "+30s", 1},
        {"express_entrance", 0, 3, "instant_entry_time", "+60s", 1},
        {"express_departure", 0, 4, "instant_exit_time", "+30s", 1},
        {"offline_income_x2", 0, 5, "offline_income", "+2 000<color=#2AC566>", 1},
        {"offline_income_x3", 0, 5, "offline_income", "+3 000<color=#2AC566>", 2},
        {"booster", 0, 7, "booster", "+1", 1},
    };
    for (const Row& r : rows) {
        // Emptying the queue puts this row's reward at the front; a leftover one would be shown
        // instead.
        reward->ResetRewardsList();
        reward->AddReward(r.kind, r.value);
        reward->SetPanel();
        EXPECT_EQ(reward->iconIndex, r.icon) << r.kind;
        EXPECT_EQ(reward->descriptionKey, r.key) << r.kind;
        EXPECT_EQ(reward->valueText, r.text) << r.kind;
        EXPECT_EQ(reward->rewardFromAD, r.route) << r.kind;
    }
}

}  // namespace
}  // namespace tw
