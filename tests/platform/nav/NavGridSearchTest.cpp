/*
 * Holds the grid search against a plain Dijkstra on the same grid: both must agree on whether a
 * route exists and on its cost. Random queries on cluttered floors snap their ends to walkable
 * cells, and each route found is walked again step by step with CanStep. Costs are integers, so
 * sums compare exactly, and a cell is the index z * width + x.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <queue>
#include <vector>

#include "platform/core/Random.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/NavGridSearch.h"
#include "platform/nav/NavTestGeometry.h"

namespace tw {
namespace {

constexpr std::int64_t kStraight = 1000, kDiagonal = 1414;

std::int64_t StepCost(int dx, int dz) { return (dx != 0 && dz != 0) ? kDiagonal : kStraight; }

// Plain Dijkstra over every legal step: the cheapest cost from `start` to each cell.
std::vector<std::int64_t> Cheapest(const NavGrid& grid, int start) {
    const int w = grid.width();
    // INT64_MAX marks a cell not reached. Only reached cells enter the queue, so nothing is added
    // to it and it can't overflow.
    std::vector<std::int64_t> best(std::size_t(w) * grid.height(), INT64_MAX);
    using Entry = std::pair<std::int64_t, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    best[start] = 0;
    open.push({0, start});
    while (!open.empty()) {
        const auto [cost, cell] = open.top();
        open.pop();
        // A cell is pushed again each time its cost falls; the older, dearer entries stay queued
        // and are dropped here.
        if (cost != best[cell]) continue;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                // CanStep has to come before the index is formed, since at the grid's edge cell +
                // dx would wrap into the next row. The centre, dx = dz = 0, needs no case of its
                // own: it would cost 1000 more than the cell's best, so it is not taken.
                if (!grid.CanStep(cell % w, cell / w, dx, dz)) continue;
                const int next = cell + dz * w + dx;
                if (cost + StepCost(dx, dz) < best[next]) {
                    best[next] = cost + StepCost(dx, dz);
                    open.push({best[next], next});
                }
            }
        }
    }
    return best;
}

TEST(NavGridSearch, FindsACheapestLegalRouteOrNoneWhenCutOff) {
    NavGridSearch search;
    int routes = 0, cutOff = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const NavGrid grid = navtest::Cluttered(seed);
        const int w = grid.width();
        Random random(seed * 31);
        for (int q = 0; q < 20; ++q) {
            const int start =
                grid.NearestWalkable(Vec2(random.Range(-6.0f, 6.0f), random.Range(-6.0f, 6.0f)));
            const int goal =
                grid.NearestWalkable(Vec2(random.Range(-6.0f, 6.0f), random.Range(-6.0f, 6.0f)));
            ASSERT_NE(start, NavGrid::kNone);
            const std::vector<std::int64_t> best = Cheapest(grid, start);
            std::vector<int> cells;
            const bool found = search.Run(grid, start, goal, cells);
            ASSERT_EQ(found, best[goal] != INT64_MAX) << "seed " << seed << " query " << q;
            ASSERT_EQ(found, grid.Region(start) == grid.Region(goal));
            if (!found) {
                EXPECT_TRUE(cells.empty());
                ++cutOff;
                continue;
            }
            ++routes;
            ASSERT_EQ(cells.front(), start);
            ASSERT_EQ(cells.back(), goal);
            std::int64_t cost = 0;
            for (std::size_t i = 1; i < cells.size(); ++i) {
                const int dx = cells[i] % w - cells[i - 1] % w,
                          dz = cells[i] / w - cells[i - 1] / w;
                ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dz) <= 1 &&
                            grid.CanStep(cells[i - 1] % w, cells[i - 1] / w, dx, dz))
                    << "seed " << seed << " query " << q << " step " << i;
                cost += StepCost(dx, dz);
            }
            // Costs are compared, not cells, because several routes can tie for cheapest.
            EXPECT_EQ(cost, best[goal]) << "seed " << seed << " query " << q;
        }
    }
    // The floors are cluttered enough to exercise both outcomes.
    EXPECT_GT(routes, 150);
    EXPECT_GT(cutOff, 0);
}

TEST(NavGridSearch, BlockedEndsGiveNoRoute) {
    NavSettings settings;
    settings.boundsMin = Vec2(-2.0f);
    settings.boundsMax = Vec2(2.0f);
    NavGrid grid;
    grid.Build(settings, {{Vec3(0), Vec3(0.5f), 0.0f}}, {});
    const int blocked = grid.CellAt(Vec2(0.0f));
    const int open = grid.CellAt(Vec2(-1.5f));
    ASSERT_FALSE(grid.IsWalkable(blocked));
    ASSERT_TRUE(grid.IsWalkable(open));
    NavGridSearch search;
    // Filled beforehand, so the empty result shows that a failed run clears its output.
    std::vector<int> cells{1, 2};
    EXPECT_FALSE(search.Run(grid, open, blocked, cells));
    EXPECT_TRUE(cells.empty());
    EXPECT_FALSE(search.Run(grid, blocked, open, cells));
    EXPECT_TRUE(search.Run(grid, open, open, cells));
    EXPECT_EQ(cells, std::vector<int>{open});
}

}  // namespace
}  // namespace tw
