/*
 * Checks how icon ids are read: a table of good and bad level icon ids goes through the parser,
 * then two booster ids are tested for being drawn.
 */
#include <gtest/gtest.h>

#include "UiBadges.h"

namespace tw {
namespace {

// The level icon ids the producer panel configures, and what is not one.
TEST(UiBadges, ReadsProducerAndLevelFromALevelIconId) {
    const struct {
        const char* id;
        bool parsed;
        int producer, level;
    } cases[] = {
        {"prodicon_0_0", true, 0, 0},      {"prodicon_8_19", true, 8, 19},
        {"prodicon_3", false, 0, 0},       {"prodicon_3_", false, 0, 0},
        {"prodicon_x_1", false, 0, 0},     {"prodicon_3_19x", false, 0, 0},
        {"prodicon_99999_1", false, 0, 0}, {"booster_income", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto icon = UiBadges::ParseLevelIcon(c.id);
        ASSERT_EQ(icon.has_value(), c.parsed) << c.id;
        // A refused id has no numbers to compare, and reading through the empty optional would be
        // undefined.
        if (!icon) continue;
        EXPECT_EQ(icon->producer, c.producer) << c.id;
        EXPECT_EQ(icon->level, c.level) << c.id;
    }
    EXPECT_TRUE(UiBadges::Draws("booster_express"));
    // The prefix alone is not enough.
    EXPECT_FALSE(UiBadges::Draws("booster_"));
}

}  // namespace
}  // namespace tw
