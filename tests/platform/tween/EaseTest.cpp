/*
 * Holds every easing curve in one table to the same checks: exact ends, three points in between,
 * and progress outside the range.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace tw {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    // Expected values at progress 0.25, 0.5 and 0.75. InQuad at 0.25 is 0.25 * 0.25 = 0.0625.
    // OutBack gives 1.087697 at 0.5, so a result above 1 is right on the way and must not be
    // clamped.
    float quarter, half, threeQuarters;
};

// Reference values of the usual closed forms of each curve.
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.25f, 0.5f, 0.75f},
    {"InQuad", Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
    {"OutQuad", Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
    {"InOutQuad", Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    {"InCubic", Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    {"OutCubic", Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {"InOutCubic", Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    {"InOutExpo", Ease::InOutExpo, 0.015625f, 0.5f, 0.984375f},
    {"InOutSine", Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
    {"OutBack", Ease::OutBack, 0.8174097f, 1.087697f, 1.064137f},
};

TEST(EaseTest, EachCurveStartsAtZeroEndsAtOneAndPassesItsReferencePoints) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        // The references are rounded decimals, such as 0.1464466, so these points get a tolerance
        // that the ends do not.
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 0.75f), c.threeQuarters, 1e-5f);
        // Progress outside [0, 1] is held at the ends.
        EXPECT_FLOAT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
    }
}

}  // namespace
}  // namespace tw
