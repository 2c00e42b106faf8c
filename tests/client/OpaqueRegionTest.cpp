#include <gtest/gtest.h>

#include <vector>

#include "OpaqueRegion.h"

namespace tw {
namespace {

constexpr glm::ivec2 kSize(200, 100);

// A see-through picture with an opaque panel (x 20..180, rows 10..90), one
// see-through pixel in it, and an opaque square too small to copy on its own.
std::vector<unsigned char> Picture() {
    std::vector<unsigned char> rgba(kSize.x * kSize.y * 4, 0);
    const auto set = [&](int x, int y, unsigned char alpha) {
        rgba[(y * kSize.x + x) * 4 + 3] = alpha;
    };
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) set(x, y, 90);
    }
    for (int y = 10; y < 90; ++y) {
        for (int x = 20; x < 180; ++x) set(x, y, 255);
    }
    set(100, 50, 254);
    for (int y = 0; y < 40; ++y) {
        for (int x = 185; x < 200; ++x) set(x, y, 255);
    }
    return rgba;
}

TEST(OpaqueRegionTest, OpaqueBandsAndTheRestTileThePicture) {
    const std::vector<unsigned char> rgba = Picture();
    OpaqueRegion region;
    region.Find(rgba, kSize);
    std::vector<int> covered(kSize.x * kSize.y, 0);
    int opaqueArea = 0;
    for (const bool opaque : {true, false}) {
        for (const PixelRect& r : opaque ? region.opaque() : region.rest()) {
            for (int y = r.min.y; y < r.max.y; ++y) {
                for (int x = r.min.x; x < r.max.x; ++x) {
                    ++covered[y * kSize.x + x];
                    if (!opaque) continue;
                    ++opaqueArea;
                    EXPECT_EQ(rgba[(y * kSize.x + x) * 4 + 3], 255) << x << "," << y;
                }
            }
        }
    }
    for (std::size_t i = 0; i < covered.size(); ++i) ASSERT_EQ(covered[i], 1) << i;
    // Whole bands of 16 rows inside the panel (16..80); the band with the
    // see-through pixel loses that pixel's column; the small square is left out.
    EXPECT_EQ(opaqueArea, 4 * 16 * 160 - 16);
    const std::vector<PixelRect> expected = {{{20, 16}, {180, 48}},
                                             {{20, 48}, {100, 64}},
                                             {{101, 48}, {180, 64}},
                                             {{20, 64}, {180, 80}}};
    EXPECT_EQ(region.opaque(), expected);
}

TEST(OpaqueRegionTest, AnEmptyOrSeeThroughPictureHasNoOpaquePart) {
    OpaqueRegion region;
    region.Find(std::vector<unsigned char>(kSize.x * kSize.y * 4, 0), kSize);
    EXPECT_TRUE(region.opaque().empty());
    EXPECT_EQ(region.rest(), (std::vector<PixelRect>{{{0, 0}, kSize}}));
    region.Clear();
    EXPECT_TRUE(region.rest().empty());
}

}  // namespace
}  // namespace tw
