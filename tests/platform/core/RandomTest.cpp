/*
 * Checks that equal seeds give equal sequences and that a range draw stays in its bounds, the
 * upper one being excluded for ints and allowed for floats.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace tw {
namespace {

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto va = a.NextU64();
        EXPECT_EQ(va, b.NextU64());
        differs |= va != c.NextU64();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, RangesKeepTheirBounds) {
    Random r(7);
    bool sawLow = false, sawHighInt = false;
    for (int i = 0; i < 10000; ++i) {
        const int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawHighInt |= v == 2;
        const float f = r.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawHighInt);
    // An empty int range is allowed and gives its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
}

}  // namespace
}  // namespace tw
