/*
 * Checks the booster levels: what they give and cost, when a purchase or a watched video raises
 * them, and what outlives a restart and a prestige. A booster is named by type, sub type and
 * producer index. For producers sub type 0 is income, 1 discount and 2 express; for parking 0 is
 * discount and 1 express. Levels are reached by real purchases through SetLevel, so they can only
 * go up within a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "BoostsTestGame.h"
#include "factory/FloorBoosts.h"

namespace tw {
namespace {

using Boosters_DataTest = BoostsTestGame;

// Buys level after level, with 1000 gems added each time, far above the highest price tested here
// (41). A level already at or above lvl is left alone. The assertion also ends the loop: without
// it a refused purchase would repeat for ever.
void SetLevel(Boosters_Data& boosters, const std::string& type, int sub, int idx, int lvl) {
    while (boosters.Level(type, sub, idx) < lvl) {
        DataBase::Instance()->AddGems(1000);
        ASSERT_TRUE(boosters.BuyLevel(type, sub, idx));
    }
}

TEST_F(Boosters_DataTest, FractionsPricesAndVideosAtTheLevelEdges) {
    Launch();
    struct Row {
        const char* type;
        int sub, idx, lvl;
        float fraction;
        int price, max, videos;
    };
    // Income gives 0.1 a level (20 levels make 2.0), discount and express 0.05. Producer prices
    // rise by 2 with each index: 20 + 8 * 2 = 36 for income at index 8. The videos match one per
    // full ten gems, so 36 asks for 3 and 15 for 1. Unknown types and sub types give zeros
    // throughout; producer index 9 is past the last one but keeps the maximum of 20, which depends
    // on type and sub type alone.
    const Row rows[] = {
        {"producer", 0, 0, 0, 0.0f, 20, 20, 2}, {"producer", 0, 8, 20, 2.0f, 36, 20, 3},
        {"producer", 1, 8, 0, 0.0f, 41, 10, 4}, {"producer", 1, 3, 10, 0.5f, 31, 10, 3},
        {"producer", 2, 0, 0, 0.0f, 10, 20, 1}, {"producer", 2, 5, 20, 1.0f, 20, 20, 2},
        {"parking", 0, 0, 0, 0.0f, 20, 10, 2},  {"parking", 0, 4, 10, 0.5f, 20, 10, 2},
        {"parking", 1, 0, 0, 0.0f, 15, 20, 1},  {"parking", 1, 0, 20, 1.0f, 15, 20, 1},
        {"producer", 3, 0, 0, 0.0f, 0, 0, 0},   {"producer", 0, 9, 0, 0.0f, 0, 20, 0},
        {"parking", 2, 0, 0, 0.0f, 0, 0, 0},    {"office", 0, 0, 0, 0.0f, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SetLevel(*boosters, r.type, r.sub, r.idx, r.lvl);
        const std::string what = std::string(r.type) + " " + std::to_string(r.sub) + " of " +
                                 std::to_string(r.idx) + " at " + std::to_string(r.lvl);
        EXPECT_FLOAT_EQ(boosters->CountProfitFromBooster(r.type, r.sub, r.idx), r.fraction) << what;
        EXPECT_EQ(boosters->CountBoostUpgradePrice(r.type, r.sub, r.idx, r.lvl), r.price) << what;
        EXPECT_EQ(Boosters_Data::MaxLevel(r.type, r.sub), r.max) << what;
        EXPECT_EQ(boosters->AdsToWatch(r.type, r.sub, r.idx), r.videos) << what;
    }
    // What the floor reads.
    EXPECT_FLOAT_EQ(ProducerIncomeFraction(8), 2.0f) << "car value x (1 + 2) at level 20";
    // These read the levels the rows left behind: producer 3's discount stands at 10, and 10 *
    // 0.05 is 0.5.
    EXPECT_FLOAT_EQ(ProducerDiscountFraction(3), 0.5f);
    EXPECT_EQ(ProducerExpressLvl(5), 20);
    EXPECT_FLOAT_EQ(ParkingDiscountFraction(), 0.5f);
    EXPECT_EQ(ParkingExpressLvl(), 20);
}

TEST_F(Boosters_DataTest, APurchaseTheGemsOrTheMaximumRefuseChangesNothing) {
    Launch();
    struct Row {
        const char* type;
        int sub, idx, lvl;
        double gems;
        bool bought;
    };
    // Rows build on each other, since SetLevel cannot lower a level: each booster's rows go
    // upward. The price of 41 is refused with 40 gems and taken with exactly 41, which leaves 0;
    // at the maximum even 500 gems buy nothing.
    const Row rows[] = {
        {"producer", 1, 8, 0, 40, false},   {"producer", 1, 8, 0, 41, true},
        {"producer", 1, 8, 10, 500, false}, {"parking", 1, 0, 19, 15, true},
        {"parking", 1, 0, 20, 500, false},  {"producer", 5, 0, 0, 500, false},
    };
    for (const Row& r : rows) {
        SetLevel(*boosters, r.type, r.sub, r.idx, r.lvl);
        // Set after SetLevel, which leaves gems of its own behind.
        db->gems = r.gems;
        const int price = boosters->CountBoostUpgradePrice(r.type, r.sub, r.idx, r.lvl);
        EXPECT_EQ(boosters->BuyLevel(r.type, r.sub, r.idx), r.bought) << r.type << r.sub << r.lvl;
        EXPECT_EQ(boosters->Level(r.type, r.sub, r.idx), r.bought ? r.lvl + 1 : r.lvl);
        EXPECT_DOUBLE_EQ(db->gems, r.bought ? r.gems - price : r.gems);
        EXPECT_GE(db->gems, 0.0);
    }
}

TEST_F(Boosters_DataTest, ParkingVideosEarnALevelOnceAndNeverPastTheMaximum) {
    Launch();
    EXPECT_TRUE(boosters->AddWatchedVideo("parking", 0));
    EXPECT_FALSE(boosters->ClaimVideoLevel("parking", 0, 0)) << "one of two videos";
    EXPECT_TRUE(boosters->AddWatchedVideo("parking", 0));
    EXPECT_FALSE(boosters->AddWatchedVideo("parking", 0)) << "no third video toward one level";
    EXPECT_TRUE(boosters->ClaimVideoLevel("parking", 0, 0));
    EXPECT_EQ(boosters->booster_parking_discount_lvl, 1);
    // Claiming the level uses up the videos that earned it.
    EXPECT_EQ(boosters->booster_parking_discount_adsWatched, 0);
    EXPECT_FALSE(boosters->ClaimVideoLevel("parking", 0, 0)) << "the level was taken";
    EXPECT_FALSE(boosters->AddWatchedVideo("producer", 0)) << "producer boosters count no videos";

    SetLevel(*boosters, "parking", 0, 0, 10);
    EXPECT_FALSE(boosters->AddWatchedVideo("parking", 0)) << "at the maximum";
    // Set by hand, since AddWatchedVideo refuses at the maximum; ClaimVideoLevel has to refuse by
    // its own check.
    boosters->booster_parking_discount_adsWatched = 2;
    EXPECT_FALSE(boosters->ClaimVideoLevel("parking", 0, 0));
    EXPECT_EQ(boosters->booster_parking_discount_lvl, 10);
}

TEST_F(Boosters_DataTest, LevelsSurviveARestartAndAPrestigeButWatchedVideosDoNot) {
    Launch();
    SetLevel(*boosters, "producer", 0, 4, 7);
    SetLevel(*boosters, "producer", 1, 8, 3);
    SetLevel(*boosters, "producer", 2, 0, 20);
    SetLevel(*boosters, "parking", 0, 0, 2);
    SetLevel(*boosters, "parking", 1, 0, 5);
    boosters->AddWatchedVideo("parking", 0);
    // The first relaunch is a plain restart, the second follows the prestige reset. The levels are
    // checked after both, so a loss in either one fails the test.
    Relaunch(10);
    PrestigeController::Instance()->reseting = true;  // the reload after a prestige
    save->ResetDataOnPrestige_New();
    Relaunch(10);
    EXPECT_EQ(boosters->Level("producer", 0, 4), 7);
    EXPECT_EQ(boosters->Level("producer", 1, 8), 3);
    EXPECT_EQ(boosters->Level("producer", 2, 0), 20);
    EXPECT_EQ(boosters->booster_parking_discount_lvl, 2);
    EXPECT_EQ(boosters->booster_parking_express_lvl, 5);
    EXPECT_EQ(boosters->booster_parking_discount_adsWatched, 0);

    // The earlier per-key form: "BOO0" + producer for income, "BOO6" and "BOO7".
    boosters->Save();
    // Keys are the sub type's prefix followed by the producer index: "BOO04" is income of producer
    // 4, "BOO18" discount of producer 8 and "BOO20" express of producer 0. The two parking keys
    // carry no index.
    EXPECT_EQ(store.GetInt("BOO04"), 7);
    EXPECT_EQ(store.GetInt("BOO18"), 3);
    EXPECT_EQ(store.GetInt("BOO20"), 20);
    EXPECT_EQ(store.GetInt("BOO6"), 2);
    EXPECT_EQ(store.GetInt("BOO7"), 5);
}

}  // namespace
}  // namespace tw
