/*
 * Reads the quest goal tables from JSON and checks them while loading, so a bad table is reported
 * then and not in the middle of a game. Load and FromText differ only in where the text comes
 * from; both pass through Read.
 */
#include "ui/QuestGoals.h"

#include <string>

#include "factory/F_Producer.h"
#include "platform/core/JsonReader.h"
#include "ui/QuestRules.h"

namespace tw {

namespace {

QuestGoals Read(const JsonReader& root) {
    constexpr auto kLevels = static_cast<std::size_t>(QuestRules::kGoalLevels);
    QuestGoals goals;
    goals.values_producers_production =
        root["values_producers_production"].Ints(kLevels, JsonReader::Sign::Positive);
    const JsonReader upgrade = root["values_producers_upgrade"];
    goals.values_producers_upgrade = upgrade.Ints(kLevels, JsonReader::Sign::Positive);
    // A level no producer reaches would leave its quest open for good.
    for (std::size_t i = 0; i < kLevels; ++i) {
        // A goal equal to kTopLvl is still reachable and passes. Failing on upgrade[i] rather than
        // on the list lets the error point at the exact entry.
        if (goals.values_producers_upgrade[i] > F_Producer::kTopLvl)
            upgrade[i].Fail("expected at most " + std::to_string(F_Producer::kTopLvl));
    }
    return goals;
}

}  // namespace

QuestGoals QuestGoals::Load(const std::string& path) { return Read(JsonReader::Load(path)); }

QuestGoals QuestGoals::FromText(const std::string& text, const std::string& fileName) {
    return Read(JsonReader::FromText(text, fileName));
}

}  // namespace tw
