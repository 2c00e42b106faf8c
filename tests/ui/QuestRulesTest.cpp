/*
 * Checks the quest arithmetic through tables of quest, level and expected result: the gems a claim
 * pays, the level after it, the claims a level stands for and the repair of a stored level that is
 * too high. A quest's state is its level together with a completed flag, because the last level
 * alone does not tell whether its reward was claimed.
 */
#include <gtest/gtest.h>

#include "ui/QuestRules.h"

namespace tw {
namespace {

TEST(QuestRulesTest, RewardsGrowWithTheLevelUpToEachKindsCap) {
    struct Case {
        int quest, level, gems;
    };
    // Quests 0, 3, 7 and 12 fit 2 gems plus 2 per level: level 3 gives 2 + 3 * 2 = 8, level 4
    // gives 10, and level 19 still gives 10.
    const Case cases[] = {
        {0, 0, 2},  {3, 3, 8},    {7, 4, 10}, {12, 19, 10}, {16, 1, 8},   {16, 3, 16}, {16, 8, 16},
        {17, 1, 4}, {17, 19, 40}, {18, 1, 2}, {18, 9, 10},  {18, 40, 10}, {19, 1, 4},  {20, 4, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuestRules::Reward(c.quest, c.level), c.gems)
            << "quest " << c.quest << " level " << c.level;
    }
}

TEST(QuestRulesTest, AClaimRaisesTheLevelAndTheLastLevelCompletesTheQuest) {
    struct Case {
        int quest, level, next;
        bool completed;
    };
    const Case cases[] = {
        {0, 0, 1, false},
        {5, 18, 19, false},
        {5, 19, 19, true},
        {15, 19, 19, true},
        {16, 7, 8, false},
        {16, 8, 8, true},
        {17, 18, 19, false},
        // The parking lot's last level is 20: its quest ends there.
        {17, 19, 20, true},
        {18, 48, 49, false},
        {18, 49, 49, true},
        {19, 3, 4, false},
        {19, 4, 4, true},
        {20, 4, 4, true},
    };
    for (const Case& c : cases) {
        bool completed = false;
        EXPECT_EQ(QuestRules::Raised(c.quest, c.level, completed), c.next) << c.quest;
        EXPECT_EQ(completed, c.completed) << "quest " << c.quest << " level " << c.level;
    }
}

// Counted from the levels, every claim from a new game to the end of each kind.
TEST(QuestRulesTest, TheLevelsCountTheClaimsFromANewGameToTheEnd) {
    struct Case {
        int quest, level;
        bool completed;
        int claims;
    };
    // The flag adds the final claim where the level stays put: quest 16 at level 8 completed is 7
    // raises plus 1, so 8. Quest 17 really moves to 20, so 20 - 1 = 19. Level 0 of quest 19, below
    // its first level, counts as 0 and not -1.
    const Case cases[] = {
        {0, 0, false, 0},  {0, 3, false, 3},    {5, 19, true, 20},  {16, 1, false, 0},
        {16, 8, true, 8},  {17, 19, false, 18}, {17, 20, true, 19}, {18, 49, true, 49},
        {19, 4, false, 3}, {20, 4, true, 4},    {19, 0, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuestRules::Claims(c.quest, c.level, c.completed), c.claims)
            << "quest " << c.quest << " level " << c.level;
    }
    // Claiming a quest from its first level until it completes counts each claim once.
    for (int quest = 0; quest < QuestRules::kQuests; ++quest) {
        // Quests below 16 start at level 0 and the others at level 1. The inner loop ends only
        // when Raised sets the flag.
        int level = quest < 16 ? 0 : 1;
        bool completed = false;
        int claims = 0;
        while (!completed) {
            level = QuestRules::Raised(quest, level, completed);
            ++claims;
            EXPECT_EQ(QuestRules::Claims(quest, level, completed), claims) << quest;
        }
    }
}

TEST(QuestRulesTest, AStoredLevelPastTheEndIsSetToTheBoundAndCompleted) {
    struct Case {
        int quest, level, clamped;
        bool completed;
    };
    // A stored last level stays open, since its reward may still be due; one past it is completed.
    // For quest 17 the bound 20 is itself completed.
    const Case cases[] = {
        {2, 19, 19, false},  {2, 20, 19, true},   {9, 35, 19, true},  {16, 8, 8, false},
        {16, 9, 8, true},    {17, 19, 19, false}, {17, 20, 20, true}, {17, 31, 20, true},
        {18, 49, 49, false}, {18, 50, 49, true},  {19, 4, 4, false},  {20, 6, 4, true},
    };
    for (const Case& c : cases) {
        bool completed = false;
        EXPECT_EQ(QuestRules::Clamped(c.quest, c.level, completed), c.clamped) << c.quest;
        EXPECT_EQ(completed, c.completed) << "quest " << c.quest << " level " << c.level;
    }
}

}  // namespace
}  // namespace tw
