/*
 * Checks that the grid lists the right items in each column of cells and turns bounds into the
 * right range of columns. One test keeps a plain map of what each column should hold and compares
 * it with the grid before and after removals. The other works through a single box and the limits
 * of the input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/physics/SpatialGrid.h"

namespace tw {
namespace {

using Column = std::pair<int, int>;

// Sorted because the order within a column is not under test; an item listed twice stays twice and
// fails.
std::vector<std::uint32_t> Listed(const SpatialGrid& grid, Column c) {
    std::vector<std::uint32_t> items;
    grid.ForEachIn({c.first, c.second}, [&](std::uint32_t item, bool) { items.push_back(item); });
    std::sort(items.begin(), items.end());
    return items;
}

// Many items crowded into few columns, so probe runs collide and wrap, the
// table grows, and removals in random order must keep every run whole.
TEST(SpatialGridTest, ColumnsListExactlyWhatIsInThemThroughGrowthAndRemoval) {
    SpatialGrid grid(1.0f);
    Random random(7);
    std::vector<SpatialGrid::CellRange> ranges;
    for (std::uint32_t item = 0; item < 400; ++item) {
        const glm::ivec2 min{random.Range(-6, 6), random.Range(-6, 6)};
        const glm::ivec2 size{random.Range(0, 3), random.Range(0, 3)};
        // Both ends belong to the range, so a size of 0 still covers one column.
        ranges.push_back({min, min + size});
        grid.Insert(item, item % 3 == 0, ranges.back());
    }
    std::vector<bool> present(ranges.size(), true);
    for (int round = 0; round < 2; ++round) {
        std::map<Column, std::vector<std::uint32_t>> expected;
        for (std::uint32_t item = 0; item < ranges.size(); ++item) {
            if (!present[item]) continue;
            for (int x = ranges[item].min.x; x <= ranges[item].max.x; ++x) {
                for (int z = ranges[item].min.y; z <= ranges[item].max.y; ++z) {
                    expected[{x, z}].push_back(item);
                }
            }
        }
        for (int x = -8; x <= 10; ++x) {
            for (int z = -8; z <= 10; ++z) {
                const Column c{x, z};
                // Looking up a column nobody covers yields an empty list, so the rim of the scan
                // must be empty in the grid too.
                EXPECT_EQ(Listed(grid, c), expected[c]) << x << "," << z;
            }
        }
        for (std::uint32_t item = 0; item < ranges.size(); ++item) {
            if (present[item] && random.Value() < 0.5f) {
                // Removal is given the same flag and range as the insertion.
                grid.Remove(item, item % 3 == 0, ranges[item]);
                present[item] = false;
            }
        }
    }
}

TEST(SpatialGridTest, RangesCoverTheBoundsColumnsAndIgnoreHeight) {
    const SpatialGrid grid(2.0f);
    // With cells of 2, x from -0.5 to 4 gives columns -1 to 2, and z from 3.9 to 4 gives 1 to 2: 4
    // × 2 = 8. An upper edge right on a border counts the next column.
    const SpatialGrid::CellRange r = grid.RangeOf(Aabb{Vec3(-0.5f, -100, 3.9f), Vec3(4, 100, 4)});
    EXPECT_EQ(r.min, glm::ivec2(-1, 1));
    EXPECT_EQ(r.max, glm::ivec2(2, 2));
    EXPECT_EQ(r.CellCount(), 8);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_NO_THROW(grid.RangeOf(Aabb{Vec3(nan), Vec3(1e30f)}));
    EXPECT_THROW(SpatialGrid(0.0f), std::invalid_argument);
}

}  // namespace
}  // namespace tw
