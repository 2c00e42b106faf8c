/*
 * Checks that runs played by several jobs come back as if played one after another, that a failing
 * run surfaces as an exception, and that the milestone table computes and prints its percentiles
 * correctly. The result of SlowFirst depends only on the run number, so the outcomes of different
 * job counts can be compared.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

#include "RunPool.h"

namespace tw {
namespace {

// Later runs end first, so a pool that kept results in finishing order would mix them up.
MilestoneTable::Run SlowFirst(int run) {
    // Run 0 sleeps 100 ms, run 4 only 20 ms. A run number above 5 would make the product negative
    // before the cast to an unsigned type.
    usleep(static_cast<useconds_t>((5 - run) * 20000));
    MilestoneTable::Run result;
    for (const std::string& name : SimRecorder::MilestoneNames())
        result.push_back({name, run == 2 ? -1.0 : 60.0 * (run + 1) + 0.25});
    return result;
}

TEST(RunPool, OneJobAndFourGiveTheSameRunsInRunOrder) {
    std::vector<int> finished;
    const auto one = RunPool::PlayAll(5, 1, SlowFirst, [](int) {});
    // The callback receives how many runs have finished, not which one, so it counts 1 to 5
    // whatever order they end in.
    const auto four = RunPool::PlayAll(5, 4, SlowFirst, [&](int n) { finished.push_back(n); });
    ASSERT_EQ(four.size(), 5u);
    for (int run = 0; run < 5; ++run) {
        EXPECT_EQ(four[static_cast<std::size_t>(run)].front().seconds,
                  SlowFirst(run).front().seconds)
            << run;
    }
    EXPECT_EQ(MilestoneTable::Runs(one), MilestoneTable::Runs(four));
    EXPECT_EQ(finished, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(RunPool, ARunThatFailsIsAnError) {
    const RunPool::Play failing = [](int run) -> MilestoneTable::Run {
        if (run == 1) throw std::runtime_error("data error");
        return SlowFirst(run);
    };
    EXPECT_THROW(RunPool::PlayAll(3, 2, failing, [](int) {}), std::runtime_error);
}

TEST(MilestoneTable, PercentilesByNearestRankOverTheRunsThatReachedIt) {
    struct Case {
        std::vector<double> sorted;
        int percent;
        double expected;
    };
    // Nearest rank takes element ceil(percent * n / 100), counted from 1: 10 percent of 11 values
    // is ceil(1.1) = 2, hence 20.
    const Case cases[] = {
        {{5}, 10, 5},
        {{5}, 90, 5},
        {{1, 2, 3, 4}, 50, 2},
        {{1, 2, 3, 4}, 90, 4},
        {{1, 2, 3, 4}, 10, 1},
        {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 90, 90},
        {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}, 10, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MilestoneTable::Percentile(c.sorted, c.percent), c.expected) << c.percent;
    EXPECT_EQ(MilestoneTable::Time(3725.4), "1:02:05");
    EXPECT_EQ(MilestoneTable::Time(-1.0), "never");
    // The run with -1 is left out of the percentiles and shows only in "2 of 3"; of 30 and 90 the
    // median is rank 1, so 30 seconds.
    const std::vector<MilestoneTable::Run> runs = {
        {{"first purchase", 30}}, {{"first purchase", -1}}, {{"first purchase", 90}}};
    EXPECT_EQ(MilestoneTable::Runs(runs),
              "milestone            median    10th %    90th %    reached\n"
              "first purchase       0:00:30   0:00:30   0:01:30   2 of 3\n");
}

}  // namespace
}  // namespace tw
