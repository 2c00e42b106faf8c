#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "StillCasters.h"

namespace tw {
namespace {

constexpr int kSettle = StillCasters::kFramesToSettle;

Mat4 At(float x) { return glm::translate(Mat4(1.0f), Vec3(x, 0.0f, 0.0f)); }

// Shows `id` at `x` for `frames` frames; whether it was still on the last.
bool Stand(StillCasters& casters, ObjectId id, float x, int frames, MeshId mesh = 1) {
    bool still = false;
    for (int i = 0; i < frames; ++i) still = casters.Still(id, At(x), mesh);
    return still;
}

TEST(StillCastersTest, ACasterIsStillOnlyOnceItHasStoodStillLongEnough) {
    StillCasters casters;
    const ObjectId press{3, 1};
    EXPECT_FALSE(Stand(casters, press, 0.0f, kSettle));
    EXPECT_TRUE(Stand(casters, press, 0.0f, 1));
    // Moving before it first settled (popping up when built) does not count.
    const ObjectId stand{4, 1};
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Stand(casters, stand, static_cast<float>(i), 1));
    EXPECT_TRUE(Stand(casters, stand, 9.0f, kSettle + 1));
}

TEST(StillCastersTest, OneThatMovesAfterSettlingIsNeverStillAgain) {
    StillCasters casters;
    const ObjectId worker{7, 2};
    ASSERT_TRUE(Stand(casters, worker, 0.0f, kSettle + 1));
    EXPECT_FALSE(Stand(casters, worker, 1.0f, 1));
    EXPECT_FALSE(Stand(casters, worker, 1.0f, 20 * kSettle));
    // A new mesh (the next step of a filling ring) is a change like a move.
    const ObjectId ring{8, 1};
    ASSERT_TRUE(Stand(casters, ring, 0.0f, kSettle + 1, 5));
    EXPECT_FALSE(Stand(casters, ring, 0.0f, 20 * kSettle, 6));
}

TEST(StillCastersTest, ANewObjectInAnOldSlotStartsAfresh) {
    StillCasters casters;
    ASSERT_TRUE(Stand(casters, ObjectId{2, 1}, 0.0f, kSettle + 1));
    ASSERT_FALSE(Stand(casters, ObjectId{2, 1}, 1.0f, 1));
    // Same slot and place, next generation: not still at once, and free to settle.
    EXPECT_FALSE(Stand(casters, ObjectId{2, 2}, 1.0f, 1));
    EXPECT_TRUE(Stand(casters, ObjectId{2, 2}, 1.0f, kSettle));
}

}  // namespace
}  // namespace tw
