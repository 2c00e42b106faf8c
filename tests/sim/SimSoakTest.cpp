/*
 * Runs a scene with one economy object at 60 steps per game second and hands it to the soak watch
 * after each step. Half a minute with sound balances must raise no failure. Then money or gems is
 * spoiled by hand, and the next check must report it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SimSoak.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "state/DataBase.h"

namespace tw {
namespace {

struct Balance {
    double money;
    double gems;
    const char* expected;
};

// A balance gone wrong is reported at the first check after it happened, with
// the game time, and the watch stops there.
TEST(SimSoak, ABrokenBalanceIsReportedWithItsGameTime) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Balance> cases = {
        {std::nan(""), 0, "at 0:01:00 game time: money is nan"},
        {inf, 0, "at 0:01:00 game time: money is inf"},
        {5, -1, "at 0:01:00 game time: gems is -1"},
    };
    const EconomyTables tables = EconomyTables::Load(DataPath("economy.json"));
    for (const Balance& c : cases) {
        Scene scene;
        DataBase& db = scene.CreateObject("DataBase").AddComponent<DataBase>(tables);
        SimSoak soak;
        // 1800 steps end at 30 s, ahead of the first check at 0:01:00, so the balance goes bad
        // between checks.
        for (int frame = 0; frame < 30 * 60; ++frame) {
            scene.Step(1.0f / 60);
            soak.Watch(scene, scene.time().time);
        }
        EXPECT_FALSE(soak.failure()) << c.expected;
        db.money = c.money;
        db.gems = c.gems;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            scene.Step(1.0f / 60);
            soak.Watch(scene, scene.time().time);
        }
        ASSERT_TRUE(soak.failure()) << c.expected;
        EXPECT_EQ(soak.failure()->substr(0, std::string(c.expected).size()), c.expected)
            << *soak.failure();
        // The run goes on to 90 s, yet the count stays at the one check that found the fault.
        EXPECT_EQ(soak.checks(), 1);
    }
}

}  // namespace
}  // namespace tw
