#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/nav/NavGrid.h"
#include "platform/nav/NavTestGeometry.h"

namespace tw {
namespace {

// 1 m cells over x, z in [0, size): cell (ix, iz) has its centre at (ix + 0.5, iz + 0.5).
NavGrid Metre(float size, const std::vector<NavBox>& obstacles, float radius = 0.0f,
              const std::vector<NavBox>& areas = {}) {
    NavSettings settings;
    settings.boundsMin = Vec2(0.0f);
    settings.boundsMax = Vec2(size);
    settings.cellSize = 1.0f;
    settings.agentRadius = radius;
    NavGrid grid;
    grid.Build(settings, obstacles, areas);
    return grid;
}

NavBox CellBox(int ix, int iz) { return {Vec3(ix + 0.5f, 0, iz + 0.5f), Vec3(0.5f), 0.0f}; }

std::string Picture(const NavGrid& grid) {
    std::string rows;
    for (int iz = grid.height() - 1; iz >= 0; --iz) {
        for (int ix = 0; ix < grid.width(); ++ix) rows += grid.IsWalkable(ix, iz) ? '.' : '#';
        rows += '\n';
    }
    return rows;
}

TEST(NavGrid, WhatIsWalkable) {
    const struct {
        std::string name;
        NavGrid grid;
        std::string picture;  // top row is iz = 3
    } cases[] = {
        // A box exactly on cell (1, 1) blocks it alone: touching is not overlapping.
        {"BoxOnACell", Metre(4, {CellBox(1, 1)}), "....\n....\n.#..\n....\n"},
        // A 5 cm wall between cell centres still blocks every cell it crosses.
        {"ThinWall", Metre(4, {{Vec3(2.225f, 0, 2), Vec3(0.025f, 1, 2), 0.0f}}),
         "..#.\n..#.\n..#.\n..#.\n"},
        // A radius of 0.6 m reaches the centres of the four side cells, not the
        // diagonals; the grid's edge is eroded by radius + half a cell.
        {"Inflated", Metre(5, {CellBox(2, 2)}, 0.6f), "#####\n#.#.#\n#####\n#.#.#\n#####\n"},
        // Turned 45 degrees its corners poke into the side cells.
        {"Turned", Metre(4, {{Vec3(1.5f, 0, 1.5f), Vec3(0.5f), 45.0f}}),
         "....\n.#..\n###.\n.#..\n"},
        // Walkable areas: only centres inside them, eroded by radius + half a cell.
        {"Areas", Metre(4, {}, 0.0f, {{Vec3(1, 0, 2), Vec3(1, 1, 2), 0.0f}, CellBox(3, 0)}),
         "..##\n..##\n..##\n..#.\n"},
        {"AreasEroded", Metre(4, {}, 0.6f, {{Vec3(2, 0, 2), Vec3(2, 1, 2), 0.0f}}),
         "####\n#..#\n#..#\n####\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Picture(c.grid), c.picture) << c.name;
}

TEST(NavGrid, RegionsSplitWhereOnlyACornerConnects) {
    // Cells (1, 1) and (2, 2) touch only at a corner: no diagonal may cut it.
    const NavGrid grid = Metre(4, {CellBox(2, 1), CellBox(1, 2), CellBox(0, 2), CellBox(2, 0),
                                   CellBox(3, 1), CellBox(2, 3)});
    ASSERT_EQ(Picture(grid), "..#.\n##..\n..##\n..#.\n");
    EXPECT_NE(grid.Region(grid.CellAt(Vec2(1.5f))), grid.Region(grid.CellAt(Vec2(2.5f))));
    EXPECT_EQ(grid.Region(grid.CellAt(Vec2(2.5f))), grid.Region(grid.CellAt(Vec2(3.5f, 3.5f))));
    EXPECT_EQ(grid.Region(grid.CellAt(Vec2(2.5f, 1.5f))), NavGrid::kNone);
}

TEST(NavGrid, LineOfSight) {
    // Cells (2, 1) and (1, 2) blocked: the corner at (2, 2) is pinched.
    const NavGrid grid = Metre(4, {CellBox(2, 1), CellBox(1, 2)});
    const struct {
        Vec2 a, b;
        bool clear;
    } cases[] = {
        {Vec2(0.5f, 0.5f), Vec2(3.5f, 0.5f), true},
        {Vec2(0.5f, 0.5f), Vec2(3.5f, 3.5f), false},  // exactly through the pinched corner
        {Vec2(1.5f, 1.5f), Vec2(2.5f, 2.5f), false},
        {Vec2(1.5f, 1.5f), Vec2(2.5f, 2.50001f), false},  // within a hair of it
        {Vec2(0.5f, 1.5f), Vec2(1.5f, 0.5f), true},       // through an open corner
        {Vec2(0.5f, 0.5f), Vec2(2.5f, 1.5f), false},
        {Vec2(0.5f, 0.5f), Vec2(3.5f, 0.99f), true},
        {Vec2(0.5f, 0.5f), Vec2(4.5f, 0.5f), false},  // off the grid
        {Vec2(2.5f, 1.5f), Vec2(2.5f, 1.6f), false},  // inside a blocked cell
        {Vec2(3.2f, 3.2f), Vec2(3.2f, 3.2f), true},
        {Vec2(3.5f, 0.5f), Vec2(3.5f, 3.5f), true},  // along the grid's edges
        {Vec2(0.5f, 3.5f), Vec2(3.5f, 3.5f), true},
        {Vec2(0.0f, 3.0f), Vec2(3.99f, 3.0f), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid.LineOfSight(c.a, c.b), c.clear)
            << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
        EXPECT_EQ(grid.LineOfSight(c.b, c.a), c.clear);
    }
}

TEST(NavGrid, LineOfSightNeverGrazesABlockedCorner) {
    // Only cell (2, 1) blocked: its corner at (2, 2) has open cells on the other side.
    const NavGrid grid = Metre(4, {CellBox(2, 1)});
    const struct {
        Vec2 b;
        bool clear;
    } cases[] = {
        {Vec2(2.5f, 2.5f), false},      // the diagonal step no-corner-cutting forbids
        {Vec2(2.5f, 2.50001f), false},  // misses the corner by less than float noise
        {Vec2(2.5f, 2.6f), true},       // clearly through (1, 2) first
    };
    for (const auto& c : cases) EXPECT_EQ(grid.LineOfSight(Vec2(1.5f), c.b), c.clear) << c.b.y;
}

TEST(NavGrid, NearestWalkable) {
    // Column x = 2 blocked, splitting the grid; cell (0, 0) blocked.
    const NavGrid grid = Metre(4, {{Vec3(2.5f, 0, 2), Vec3(0.5f, 1, 2), 0.0f}, CellBox(0, 0)});
    const int left = grid.Region(grid.CellAt(Vec2(0.5f, 3.5f)));
    const struct {
        Vec2 point;
        int region;
        Vec2 expected;
    } cases[] = {
        {Vec2(2.6f, 1.5f), NavGrid::kNone, Vec2(3.5f, 1.5f)},
        {Vec2(2.4f, 1.5f), NavGrid::kNone, Vec2(1.5f, 1.5f)},
        {Vec2(2.5f, 1.5f), NavGrid::kNone, Vec2(1.5f, 1.5f)},   // a tie: the lower index
        {Vec2(0.2f, 0.2f), NavGrid::kNone, Vec2(1.5f, 0.5f)},   // a tie: the lower index
        {Vec2(-3.0f, 0.2f), NavGrid::kNone, Vec2(0.5f, 1.5f)},  // off the grid
        {Vec2(3.9f, 0.1f), NavGrid::kNone, Vec2(3.5f, 0.5f)},
        {Vec2(3.9f, 0.1f), left, Vec2(1.5f, 0.5f)},
    };
    for (const auto& c : cases) {
        const int cell = grid.NearestWalkable(c.point, c.region);
        ASSERT_NE(cell, NavGrid::kNone);
        EXPECT_EQ(grid.Centre(cell), c.expected) << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(Metre(4, {{Vec3(2, 0, 2), Vec3(3, 1, 3), 0.0f}}).NearestWalkable(Vec2(1.0f)),
              NavGrid::kNone);
}

// A run walked step by step: k > 0 when the k-th cell is the first that `stops`,
// -k when k steps are legal and the next is not.
template <class Stops>
int WalkedRun(const NavGrid& grid, int cell, int dx, int dz, Stops stops) {
    int ix = cell % grid.width(), iz = cell / grid.width();
    for (int k = 1;; ++k, ix += dx, iz += dz) {
        if (!grid.CanStep(ix, iz, dx, dz)) return 1 - k;
        if (stops(ix + dx, iz + dz)) return k;
    }
}

// The runs the search jumps with are measured once per bake; walking them must
// find the same on every cell of cluttered floors, edges and corners included.
TEST(NavGrid, MeasuredRunsAreWhatWalkingFinds) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const NavGrid grid = navtest::Cluttered(seed);
        const int w = grid.width();
        for (int cell = 0; cell < w * grid.height(); ++cell) {
            for (int d = 0; d < 4; ++d) {
                const int dx = NavGrid::kDirX[d], dz = NavGrid::kDirZ[d];
                const int straight = WalkedRun(grid, cell, dx, dz, [&](int ix, int iz) {
                    return grid.OpensSideways(ix, iz, dx, dz);
                });
                ASSERT_EQ(grid.Run(cell, d), straight) << "seed " << seed << " cell " << cell;
                const int ex = NavGrid::kDiagX[d], ez = NavGrid::kDiagZ[d];
                ASSERT_EQ(NavGrid::Diagonal(ex, ez), d);
                const int diagonal = WalkedRun(grid, cell, ex, ez, [&](int ix, int iz) {
                    const int at = iz * w + ix;
                    return grid.Run(at, ex > 0 ? 0 : 1) > 0 || grid.Run(at, ez > 0 ? 2 : 3) > 0;
                });
                ASSERT_EQ(grid.DiagonalRun(cell, d), diagonal)
                    << "seed " << seed << " cell " << cell << " diagonal " << d;
            }
        }
    }
}

}  // namespace
}  // namespace tw
