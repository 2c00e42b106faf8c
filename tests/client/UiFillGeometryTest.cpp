/*
 * Checks the shapes that partly filled images are cut to: a clipped box for linear fills and a
 * list of polygons for radial ones. Two helpers measure each polygon's signed area and convexity,
 * so the radial tests can judge pieces without listing every corner. Screen coordinates are used
 * throughout, with y growing downwards.
 */
#include <gtest/gtest.h>

#include "UiFillGeometry.h"

namespace tw {
namespace {

// Shoelace sum over the edges, the last joining back to the first. With y downwards, (0,0), (1,0),
// (1,1) gives +0.5, and the reverse order gives -0.5.
float Area(const UiFillGeometry::Polygon& p) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i];
        const Vec2 b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;  // positive: clockwise on screen
}

bool Convex(const UiFillGeometry::Polygon& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        const Vec2 ab = b - a, bc = c - b;
        // The cross product of two successive edges is negative where the outline turns
        // anticlockwise. Straight runs give zero and pass, and the margin absorbs rounding.
        if (ab.x * bc.y - ab.y * bc.x < -1e-3f) return false;
    }
    return true;
}

const UiBox kBox{Vec2(10, 20), Vec2(110, 220)};  // 100 x 200

TEST(UiFillGeometryTest, LinearFillsGrowFromTheLeftAndFromTheBottom) {
    EXPECT_EQ(UiFillGeometry::Clip(kBox, true, 0.25f), (UiBox{Vec2(10, 20), Vec2(35, 220)}));
    // A quarter of the 200 height is 50; the bottom is at y 220, so the box starts at 170.
    EXPECT_EQ(UiFillGeometry::Clip(kBox, false, 0.25f), (UiBox{Vec2(10, 170), Vec2(110, 220)}));
    // Amounts outside 0 to 1 are clamped to a full or an empty box.
    EXPECT_EQ(UiFillGeometry::Clip(kBox, true, 3.0f), kBox);
    EXPECT_EQ(UiFillGeometry::Clip(kBox, false, -1.0f).Size().y, 0.0f);
}

TEST(UiFillGeometryTest, RadialFillCoversItsShareInConvexClockwisePieces) {
    for (const bool ellipse : {false, true}) {
        const float whole = ellipse ? 3.14159265f * 50 * 100 : 100.0f * 200.0f;
        for (const float amount : {0.0f, 0.1f, 0.25f, 0.4f, 0.5f, 0.77f, 1.0f}) {
            const auto pieces = UiFillGeometry::Radial(kBox, amount, ellipse);
            // One piece for each quarter turn begun: 0.4 gives 1.6, so 2 pieces, and 0.77 gives
            // 3.08, so 4. The small subtraction keeps rounding from adding a piece at exact
            // quarters.
            EXPECT_EQ(pieces.size(), static_cast<std::size_t>(std::ceil(amount * 4.0f - 1e-4f)));
            float area = 0.0f;
            for (const auto& piece : pieces) {
                EXPECT_TRUE(Convex(piece));
                EXPECT_GT(Area(piece), 0.0f);
                area += Area(piece);
            }
            // A rectangle's share is by angle, not area, except at quarter turns and its diagonals.
            if (ellipse || amount == 0.25f || amount == 0.5f || amount == 1.0f || amount == 0.0f) {
                // An ellipse is made of straight edges and only approaches the true area, so it is
                // allowed 1 percent.
                EXPECT_NEAR(area, whole * amount, whole * (ellipse ? 0.01f : 1e-4f))
                    << ellipse << " " << amount;
            }
        }
    }
}

TEST(UiFillGeometryTest, RadialFillStartsAtTheTopAndTurnsClockwise) {
    const auto pieces = UiFillGeometry::Radial(kBox, 0.25f, false);
    ASSERT_EQ(pieces.size(), 1u);
    const Vec2 centre = kBox.Center();
    EXPECT_EQ(pieces[0].front(), centre);
    EXPECT_NEAR(pieces[0][1].x, centre.x, 1e-4f);  // straight up
    EXPECT_NEAR(pieces[0][1].y, kBox.min.y, 1e-4f);
    for (const Vec2 p : pieces[0]) {  // the top-right quarter on screen
        EXPECT_GE(p.x, centre.x - 1e-4f);
        EXPECT_LE(p.y, centre.y + 1e-4f);
    }
    EXPECT_EQ(pieces[0][2], Vec2(kBox.max.x, kBox.min.y));  // through the corner
}

}  // namespace
}  // namespace tw
