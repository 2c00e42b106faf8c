#pragma once
// The goals of the produce and upgrade quests by quest level (data/quests.json):
// parts to produce and producer levels to reach, 20 positive entries each,
// the levels within the producers' top level.
#include <string>
#include <vector>

namespace tw {

struct QuestGoals {
    std::vector<int> values_producers_production;
    std::vector<int> values_producers_upgrade;

    // Throws DataError naming the file and the field.
    static QuestGoals Load(const std::string& path);
    static QuestGoals FromText(const std::string& text, const std::string& fileName);
};

}  // namespace tw
