/*
 * Feeds ScenePixelBudget steady runs of equal frame times and checks how its pixel count falls,
 * recovers and holds still, then what scale it gives a window.
 */
#include <gtest/gtest.h>

#include "ScenePixelBudget.h"

namespace tw {
namespace {

void Frames(ScenePixelBudget& budget, int count, double seconds) {
    for (int i = 0; i < count; ++i) budget.AddFrame(seconds);
}

TEST(ScenePixelBudgetTest, SlowFramesDrawFewerPixelsDownToTheFloor) {
    ScenePixelBudget budget;
    // One check's worth of 50 ms frames must already lower the budget.
    Frames(budget, ScenePixelBudget::kFramesPerCheck, 1.0 / 20.0);
    EXPECT_LT(budget.pixels(), ScenePixelBudget::kMost);
    Frames(budget, 100 * ScenePixelBudget::kFramesPerCheck, 1.0 / 5.0);
    EXPECT_DOUBLE_EQ(budget.pixels(), ScenePixelBudget::kLeast);
}

TEST(ScenePixelBudgetTest, TimeToSpareDrawsMoreUpToTheStartOnly) {
    ScenePixelBudget budget;
    Frames(budget, 10 * ScenePixelBudget::kFramesPerCheck, 1.0 / 20.0);
    Frames(budget, 100 * ScenePixelBudget::kFramesPerCheck, 1.0 / 120.0);
    EXPECT_DOUBLE_EQ(budget.pixels(), ScenePixelBudget::kMost);
}

TEST(ScenePixelBudgetTest, FramesJustInsideTheTargetKeepTheBudget) {
    ScenePixelBudget budget;
    Frames(budget, ScenePixelBudget::kFramesPerCheck, 1.0 / 20.0);
    const double settled = budget.pixels();
    // At about 28.6 ms a frame is quick enough not to lower the budget, yet too slow to raise it.
    Frames(budget, 10 * ScenePixelBudget::kFramesPerCheck, 1.0 / 35.0);
    EXPECT_DOUBLE_EQ(budget.pixels(), settled) << "it swings between sizes";
}

TEST(ScenePixelBudgetTest, ScaleKeepsTheBudgetAndSmallWindowsWhole) {
    const ScenePixelBudget budget;
    EXPECT_FLOAT_EQ(budget.ScaleFor({540, 960}), 1.0f);
    const float scale = budget.ScaleFor({1080, 1920});
    // The scale applies to both sides, so the pixel count follows its square: 2,073,600 times
    // scale squared must land within one pixel of kMost.
    EXPECT_NEAR(1080.0 * scale * 1920.0 * scale, ScenePixelBudget::kMost, 1.0);
}

}  // namespace
}  // namespace tw
