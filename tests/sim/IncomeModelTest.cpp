#include <gtest/gtest.h>

#include <functional>

#include "IncomeModel.h"

namespace tw {
namespace {

using Figures = IncomeModel::Figures;

// One producer, workers scarce: the parking lot lets few in and no rest
// area has a machine yet.
Figures SmallFactory() {
    Figures f;
    f.producers = {{100.0, 20.0, 0}};
    f.restsPerMin = {0.0, 0.0, 0.0, 0.0};
    f.entryPerMin = 30.0;
    f.departurePerMin = 30.0;
    f.carsPerMin = 10.0;
    f.places = 12;
    f.workersPerCar = 1.0;
    return f;
}

TEST(IncomeModelTest, WhatEachChangeIsWorth) {
    struct Case {
        const char* what;
        std::function<void(Figures&)> change;
        bool raises;
    };
    const Case cases[] = {
        {"a higher car value", [](Figures& f) { f.producers[0].value *= 1.1; }, true},
        {"a first rest machine: four parts a visit", [](Figures& f) { f.restsPerMin[0] = 6.0; },
         true},
        {"more parking places", [](Figures& f) { f.places += 6; }, true},
        {"faster walking: places free sooner", [](Figures& f) { f.walkSpeed *= 1.2; }, true},
        {"solar cells cleaned", [](Figures& f) { f.cleaningsPerMin = 2.0; }, true},
        {"a machine in an area no producer uses", [](Figures& f) { f.restsPerMin[3] = 6.0; },
         false},
        {"a second producer of little value halves the bodies",
         [](Figures& f) {
             f.producers.push_back({1.0, 20.0, 0});
         },
         false},
    };
    const double before = IncomeModel::PerMinute(SmallFactory());
    ASSERT_GT(before, 0.0);
    for (const Case& c : cases) {
        Figures after = SmallFactory();
        c.change(after);
        EXPECT_EQ(IncomeModel::PerMinute(after) > before * 1.0001, c.raises) << c.what;
    }
}

// Two stages that hold the bodies back equally: raising either still pays,
// and the far slower stage is worth far more than one with room to spare.
TEST(IncomeModelTest, EqualStagesDoNotHideEachOthersUpgrades) {
    Figures f = SmallFactory();
    f.carsPerMin = 5.0;
    f.places = 15;  // 5 workers a minute either way
    const double before = IncomeModel::PerMinute(f);
    Figures faster = f, roomier = f, wider = f;
    faster.carsPerMin *= 2.0;
    roomier.places *= 2;
    wider.entryPerMin *= 2.0;  // 30 a minute, far from holding anything back
    const double gainFaster = IncomeModel::PerMinute(faster) - before;
    const double gainRoomier = IncomeModel::PerMinute(roomier) - before;
    EXPECT_GT(gainFaster, 0.0);
    EXPECT_NEAR(gainFaster, gainRoomier, 1e-9 * before);
    EXPECT_GT(gainFaster, 100.0 * (IncomeModel::PerMinute(wider) - before));
}

// An express reward lets its stage work without taking time for its share of
// the time: worth the most at the stage that holds the bodies back, and all
// the time it is as good as that stage never holding anything back.
TEST(IncomeModelTest, ExpressTimeIsWorthMostAtTheTightestStage) {
    Figures f = SmallFactory();
    f.entryPerMin = 3.0;  // the entrances let the fewest workers in
    const double before = IncomeModel::PerMinute(f);
    Figures entries = f, producers = f, always = f, unlimited = f;
    entries.express[IncomeModel::kEntrances] = 0.1;
    producers.express[IncomeModel::kProducers] = 0.1;
    always.express[IncomeModel::kEntrances] = 1.0;
    unlimited.entryPerMin = 1e12;
    EXPECT_GT(IncomeModel::PerMinute(entries) - before,
              10.0 * (IncomeModel::PerMinute(producers) - before));
    EXPECT_NEAR(IncomeModel::PerMinute(always), IncomeModel::PerMinute(unlimited), 1e-9 * before);
}

TEST(IncomeModelTest, NothingBuiltOrNobodyComingEarnsNothing) {
    Figures none = SmallFactory();
    none.producers.clear();
    EXPECT_EQ(IncomeModel::PerMinute(none), 0.0);
    Figures closed = SmallFactory();
    closed.entryPerMin = 0.0;
    EXPECT_EQ(IncomeModel::PerMinute(closed), 0.0);
}

}  // namespace
}  // namespace tw
