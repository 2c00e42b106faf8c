#include <gtest/gtest.h>

#include <vector>

#include "ShadowTiles.h"

namespace tw {
namespace {

constexpr int kMap = 1024;

using Rect = ShadowTiles::Rect;

bool Covers(const std::vector<Rect>& rects, int x, int y) {
    for (const Rect& r : rects) {
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
    }
    return false;
}

int Area(const std::vector<Rect>& rects) {
    int area = 0;
    for (const Rect& r : rects) area += r.width * r.height;
    return area;
}

// Every texel a caster can touch must be put back the next frame, or its
// shadow would stay behind where it stood.
TEST(ShadowTilesTest, TheRectanglesHoldEveryTexelAMoverCanTouch) {
    struct Mover {
        Vec2 centre;
        float radius;
    };
    const std::vector<std::vector<Mover>> frames{
        {{{0.0f, 0.0f}, 0.01f}},                           // a worker inside one tile
        {{{0.031f, -0.5f}, 0.02f}},                        // across a tile's edge
        {{{-0.3f, 0.2f}, 0.1f}, {{0.4f, 0.2f}, 0.1f}},     // two cars on one row
        {{{0.99f, -0.99f}, 0.05f}, {{-1.2f, 0.0f}, 0.3f}}  // at the map's edges
    };
    for (const auto& movers : frames) {
        ShadowTiles tiles(kMap);
        for (const Mover& m : movers) tiles.Mark(m.centre, m.radius);
        const std::vector<Rect> rects = tiles.Take();
        const int tile = ShadowTiles::kTexels;
        int bound = 0;  // whole tiles round each mover, no more
        for (const Mover& m : movers) {
            const float half = kMap * 0.5f;
            const int x0 = static_cast<int>((m.centre.x - m.radius + 1.0f) * half) - 1;
            const int x1 = static_cast<int>((m.centre.x + m.radius + 1.0f) * half) + 1;
            const int y0 = static_cast<int>((m.centre.y - m.radius + 1.0f) * half) - 1;
            const int y1 = static_cast<int>((m.centre.y + m.radius + 1.0f) * half) + 1;
            bound += (x1 - x0 + 1 + 2 * tile) * (y1 - y0 + 1 + 2 * tile);
            for (int y = std::max(y0, 0); y <= std::min(y1, kMap - 1); ++y) {
                for (int x = std::max(x0, 0); x <= std::min(x1, kMap - 1); ++x) {
                    ASSERT_TRUE(Covers(rects, x, y)) << x << ", " << y;
                }
            }
        }
        for (const Rect& r : rects) {
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.width, kMap);
            EXPECT_LE(r.y + r.height, kMap);
        }
        EXPECT_LE(Area(rects), bound);
    }
}

TEST(ShadowTilesTest, RowsThatRepeatStackIntoOneRectangleAndTakingForgets) {
    ShadowTiles tiles(kMap);
    // A body on a conveyor running up the map: one column of tiles.
    for (float y = -0.5f; y <= 0.5f; y += 0.05f) tiles.Mark(Vec2(0.03f, y), 0.005f);
    const std::vector<Rect> rects = tiles.Take();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].width, ShadowTiles::kTexels);
    EXPECT_GE(rects[0].height, kMap / 2);
    EXPECT_TRUE(tiles.Take().empty());
    tiles.Mark(Vec2(5.0f, 5.0f), 0.1f);  // outside the sun's square
    EXPECT_TRUE(tiles.Take().empty());
}

}  // namespace
}  // namespace tw
