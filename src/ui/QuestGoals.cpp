#include "ui/QuestGoals.h"

#include "platform/core/JsonReader.h"
#include "ui/QuestRules.h"

namespace tw {

namespace {

QuestGoals Read(const JsonReader& root) {
    constexpr auto kLevels = static_cast<std::size_t>(QuestRules::kGoalLevels);
    QuestGoals goals;
    goals.values_producers_production =
        root["values_producers_production"].Ints(kLevels, JsonReader::Sign::Positive);
    goals.values_producers_upgrade =
        root["values_producers_upgrade"].Ints(kLevels, JsonReader::Sign::Positive);
    return goals;
}

}  // namespace

QuestGoals QuestGoals::Load(const std::string& path) { return Read(JsonReader::Load(path)); }

QuestGoals QuestGoals::FromText(const std::string& text, const std::string& fileName) {
    return Read(JsonReader::FromText(text, fileName));
}

}  // namespace tw
