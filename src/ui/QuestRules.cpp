#include "ui/QuestRules.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

struct KindRow {
    std::string_view titleKey;
    int firstLevel;      // of a new game
    int lastLevel;       // a claim below it adds one
    int completedLevel;  // the level a claim at lastLevel leaves
    int clampFrom;       // a stored level from here on is past the end
    int clampTo;
};

// By QuestKind. The parking lot ends at level 20, so its quest is left there.
constexpr std::array<KindRow, 7> kKinds{{
    {"ui_quest_0_produce", 0, 19, 19, 20, 19},
    {"ui_quest_1_upgrade", 0, 19, 19, 20, 19},
    {"ui_quest_2_build", 1, 8, 8, 9, 8},
    {"ui_quest_3_upgradeParking", 1, 19, 20, 20, 20},
    {"ui_quest_4_upgradeParkingBooth", 1, 49, 49, 50, 49},
    {"ui_quest_5_buildEntry", 1, 4, 4, 5, 4},
    {"ui_quest_6_buildExits", 1, 4, 4, 5, 4},
}};

const KindRow& RowOf(int quest) {
    return kKinds[static_cast<std::size_t>(QuestRules::Kind(quest))];
}

}  // namespace

QuestKind QuestRules::Kind(int quest) {
    if (quest < kProducerQuests) return QuestKind::Produce;
    if (quest < 2 * kProducerQuests) return QuestKind::Upgrade;
    return static_cast<QuestKind>(std::clamp(quest - kBuildProducer, 0, 4) + 2);
}

std::string_view QuestRules::TitleKey(int quest) { return RowOf(quest).titleKey; }

int QuestRules::Reward(int quest, int level) {
    switch (Kind(quest)) {
        case QuestKind::Produce:
        case QuestKind::Upgrade:
            return std::min(2 * level + 2, 10);
        case QuestKind::BuildProducer:
            return std::min(4 * level + 4, 16);
        case QuestKind::ParkingBooth:
            return std::min(level + 1, 10);
        case QuestKind::Parking:
        case QuestKind::BuildEntrance:
        case QuestKind::BuildDeparture:
            break;
    }
    return 2 * level + 2;
}

int QuestRules::Raised(int quest, int level, bool& completed) {
    const KindRow& row = RowOf(quest);
    completed = level >= row.lastLevel;
    return completed ? row.completedLevel : level + 1;
}

int QuestRules::Clamped(int quest, int level, bool& completed) {
    const KindRow& row = RowOf(quest);
    completed = level >= row.clampFrom;
    return completed ? row.clampTo : level;
}

// The last claim either raises the level once more (the parking lot) or
// leaves it where it was and only completes the quest.
int QuestRules::Claims(int quest, int level, bool completed) {
    const KindRow& row = RowOf(quest);
    const int last = completed && row.completedLevel == row.lastLevel ? 1 : 0;
    return std::max(level - row.firstLevel + last, 0);
}

}  // namespace tw
