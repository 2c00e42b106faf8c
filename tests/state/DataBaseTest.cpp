/*
 * Tests the shared game state component as it stands after being built from the shipped economy
 * tables. The fixture gives each test a scene and component of its own; the tests change public
 * fields or touches, step frames by hand and read the result. The instance pointer and the click
 * event are static, so they reach beyond a single scene.
 */
#include <gtest/gtest.h>

#include "platform/core/Paths.h"
#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"
#include "state/DataBase.h"

namespace tw {
namespace {

class DataBaseTest : public ::testing::Test {
protected:
    Scene scene;
    // The initialiser uses `scene`, so `scene` must stay declared above it. The scene owns the
    // component; this is a plain reference.
    DataBase& db = scene.CreateObject("DataBase")
                       .AddComponent<DataBase>(EconomyTables::Load(DataPath("economy.json")));
};

TEST_F(DataBaseTest, InstanceLivesAsLongAsTheObject) {
    EXPECT_EQ(DataBase::Instance(), &db);
    scene.Destroy(db.gameObject());
    scene.Step(1.0f / 60);
    EXPECT_EQ(DataBase::Instance(), nullptr);
}

TEST_F(DataBaseTest, LevelKeysNameProducerAndTwoDigitLevel) {
    ASSERT_EQ(db.lvlNames_prod[0].size(), 20u);
    // The producer number is written as it is, the level is padded to two digits: [3][9] ends in
    // 3_09.
    EXPECT_EQ(db.lvlNames_prod[0][0], "prodlvl_name_0_00");
    EXPECT_EQ(db.lvlNames_prod[3][9], "prodlvl_name_3_09");
    EXPECT_EQ(db.lvlDesc_prod[8][19], "prodlvl_desc_8_19");
}

TEST_F(DataBaseTest, StartsWithEveryLineClosedAndConfiguredChance) {
    // A load above 99 marks a closed line.
    for (int load : db.workersInProdL) EXPECT_GT(load, 99);
    EXPECT_EQ(db.workersInProdL_real, std::vector<int>(36, 0));
    EXPECT_FLOAT_EQ(db.multiple_workers_in_car, db.multiple_workers_in_car_start);
    EXPECT_FLOAT_EQ(db.speed_workers, 1.4f);
    EXPECT_EQ(db.restArea_lvl, std::vector<int>(4, 1));
}

TEST_F(DataBaseTest, CurrencyOperationsTakeAnyAmountWithoutChecks) {
    db.AddMoney(150);
    // 150 - 200 leaves -50: a debt is not clamped to zero.
    db.RemoveMoney(200);
    db.AddGems(12.5);
    db.RemoveGems(2.5);
    EXPECT_DOUBLE_EQ(db.money, -50);
    EXPECT_DOUBLE_EQ(db.gems, 10);
}

TEST_F(DataBaseTest, ClickEventOncePerFrameWhileAFingerIsDown) {
    int calls = 0;
    int owner = 0;
    DataBase::clickEvent.Subscribe(&owner, [&] { ++calls; });
    InputState& in = scene.input();
    const std::vector<std::pair<std::vector<TouchPhase>, int>> frames = {
        {{}, 0},
        {{TouchPhase::Began}, 1},
        {{TouchPhase::Moved, TouchPhase::Began}, 1},  // two fingers still count once
        {{TouchPhase::Stationary, TouchPhase::Ended}, 1},
        {{TouchPhase::Ended}, 0},  // the last finger lifts
        {{TouchPhase::Canceled}, 0},
    };
    for (const auto& [phases, expected] : frames) {
        in.touches.clear();
        for (TouchPhase phase : phases) in.touches.push_back(Touch{0, {}, {}, phase});
        calls = 0;
        scene.Step(1.0f / 60);
        EXPECT_EQ(calls, expected) << phases.size() << " touches";
    }
    // The event outlives this test, and the callback refers to its local `calls`, so it has to be
    // removed here.
    DataBase::clickEvent.Unsubscribe(&owner);
}

}  // namespace
}  // namespace tw
