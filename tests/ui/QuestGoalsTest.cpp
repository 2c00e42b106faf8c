/*
 * Writes small quest tables as JSON text and loads them, checking that a good pair keeps its
 * values in order and that a bad one ends in a DataError naming the file and the field. One helper
 * writes a list and another wraps two lists in an object, so each bad case differs from a valid
 * file in just one place.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DataError.h"
#include "ui/QuestGoals.h"

namespace tw {
namespace {

// A JSON list of `count` goals, 10, 20, ...; the first one `first` when given.
std::string Goals(int count, int first = 10) {
    std::string list = "[";
    list += std::to_string(first);
    for (int i = 2; i <= count; ++i) {
        list += ", ";
        list += std::to_string(i * 10);
    }
    list += "]";
    return list;
}

// An empty `upgrade` leaves the whole field out, which is how the missing-field case is made.
std::string File(const std::string& production, const std::string& upgrade) {
    std::string text = R"({"values_producers_production": )";
    text += production;
    if (!upgrade.empty()) {
        text += R"(, "values_producers_upgrade": )";
        text += upgrade;
    }
    text += "}";
    return text;
}

TEST(QuestGoalsTest, ReadsTwentyGoalsOfEachKind) {
    const QuestGoals goals = QuestGoals::FromText(File(Goals(20), Goals(20, 5)), "quests.json");
    EXPECT_EQ(goals.values_producers_production.at(19), 200);
    EXPECT_EQ(goals.values_producers_upgrade.at(0), 5);
}

TEST(QuestGoalsTest, ABadTableStopsTheLoadNamingFileAndField) {
    const struct {
        std::string text;
        const char* field;
    } cases[] = {
        {File(Goals(19), Goals(20)), "values_producers_production"},
        {File(Goals(20), Goals(20, 0)), "values_producers_upgrade"},
        {File(Goals(20), ""), "values_producers_upgrade"},
        {File(Goals(20), Goals(20, 3501)), "values_producers_upgrade[0]"},
    };
    // A load that returns is recorded as a failure and the loop goes on. The field is looked up as
    // a substring, so a message that adds an index to the name also passes.
    for (const auto& c : cases) {
        try {
            QuestGoals::FromText(c.text, "quests.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const DataError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("quests.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace tw
