/*
 * Loads the shipped economy file and checks its table sizes, then damages copies of it in memory
 * and expects loading to fail with the right file and field. Each damaged copy starts from the
 * valid document and carries one edit, so the reported field can be tied to that edit. The copies
 * pass through the same reader as text, and the file on disk is not changed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/DataError.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Paths.h"
#include "state/EconomyTables.h"

namespace tw {
namespace {

// Gives the file as an editable tree. If the file cannot be opened the text is empty and the parse
// throws, which fails the calling test.
nlohmann::json ShippedEconomy() {
    std::ifstream in(DataPath("economy.json"));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Turns the edited tree back into text so that parsing is tested too. The name passed here is the
// one the errors must carry.
EconomyTables FromJson(const nlohmann::json& doc) {
    return EconomyTables::FromReader(JsonReader::FromText(doc.dump(), "economy.json"));
}

TEST(EconomyTables, ShippedFileLoadsWithEveryTableAtItsSize) {
    const EconomyTables t = EconomyTables::Load(DataPath("economy.json"));
    EXPECT_EQ(t.produceTimes_init.size(), 9u);
    EXPECT_EQ(t.entry_p_coef.size(), 5u);
    // 27 prices are three extra lines for each of nine producers.
    EXPECT_EQ(t.assemblyLine_price.size(), 27u);
    // Main levels run from 0 to 20, hence 21 multipliers.
    EXPECT_EQ(t.v_multiplier[8].size(), 21u);
    EXPECT_EQ(t.entrance_departure_price.size(), 6u);
    EXPECT_EQ(t.restArea_vendingPrice.size(), 4u);
    EXPECT_GE(t.prestige_prices.size(), 12u);
    // Prices and multipliers belong together by index, so their lengths must agree.
    EXPECT_EQ(t.prestige_multipliers.size(), t.prestige_prices.size());
    EXPECT_EQ(t.workersInProdL_start.size(), 36u);
    EXPECT_FALSE(t.materials_carProd.empty());
}

struct Fault {
    const char* what;
    std::function<void(nlohmann::json&)> spoil;
    // Compared exactly: a wrong length names the table alone, a bad entry names the table with its
    // index.
    const char* field;  // expected in the message
};

TEST(EconomyTables, EveryFaultNamesTheFileAndTheField) {
    // Some edits sit just past a limit. Index 17 is 4 * 4 + 1, a line of producer 4, and 99 is one
    // below a closed line's load. 3000000000 exceeds the int maximum of 2147483647, and 1e300 is a
    // valid double but too large for a float.
    const std::vector<Fault> faults = {
        {"missing table", [](auto& j) { j.erase("p_base"); }, "p_base"},
        {"short table", [](auto& j) { j["v_base"].erase(0); }, "v_base"},
        {"long table", [](auto& j) { j["entry_p_coef"].push_back(1.1); }, "entry_p_coef"},
        {"text for a number", [](auto& j) { j["v_multiplier_3"][7] = "x"; }, "v_multiplier_3[7]"},
        {"fraction for a whole number", [](auto& j) { j["p_base"][2] = 1.5; }, "p_base[2]"},
        {"missing main level", [](auto& j) { j["v_multiplier_8"].erase(20); }, "v_multiplier_8"},
        {"a line of producer 4 opens at start", [](auto& j) { j["workersInProdL"][17] = 99; },
         "workersInProdL[17]"},
        {"zero work time", [](auto& j) { j["produceTimes_init"][0] = 0; }, "produceTimes_init[0]"},
        {"too few prestige levels", [](auto& j) { j["prestige_prices"].erase(11); },
         "prestige_prices"},
        {"prestige tables of different sizes",
         [](auto& j) { j["prestige_multipliers"].push_back(2); }, "prestige_multipliers"},
        {"prestige prices longer than the multipliers",
         [](auto& j) { j["prestige_prices"].push_back(1e30); }, "prestige_prices"},
        {"a whole number above the int range", [](auto& j) { j["p_base"][2] = 3000000000LL; },
         "p_base[2]"},
        {"a float above the float range", [](auto& j) { j["p_multiplier"][4] = 1e300; },
         "p_multiplier[4]"},
        {"a negative price", [](auto& j) { j["producer_price"][3] = -5; }, "producer_price[3]"},
        {"a negative base", [](auto& j) { j["restArea_price_base"][0] = -400; },
         "restArea_price_base[0]"},
        {"a zero growth factor", [](auto& j) { j["entry_p_coef"][1] = 0; }, "entry_p_coef[1]"},
        {"a negative rate step", [](auto& j) { j["departure_customers_min_step"][2] = -9; },
         "departure_customers_min_step[2]"},
        {"a negative prestige multiplier", [](auto& j) { j["prestige_multipliers"][5] = -1; },
         "prestige_multipliers[5]"},
        {"not a colour", [](auto& j) { j["materials_carProd"][1] = "red"; },
         "materials_carProd[1]"},
        {"chance above one", [](auto& j) { j["multiple_workers_in_car"] = 1.5; },
         "multiple_workers_in_car"},
    };
    for (const Fault& fault : faults) {
        // A fresh document for each fault keeps the edits from adding up.
        nlohmann::json doc = ShippedEconomy();
        fault.spoil(doc);
        try {
            FromJson(doc);
            // Reached only if loading succeeded. It records the failure without throwing, so the
            // remaining faults are still tried.
            ADD_FAILURE() << fault.what << ": loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "economy.json") << fault.what;
            EXPECT_EQ(e.field(), fault.field) << fault.what << ": " << e.what();
        }
    }
}

// Numbers beyond a double never reach a field: the reader stops at the file.
TEST(EconomyTables, ANumberBeyondEveryTypeNamesTheFile) {
    // Edited as text because the tree stores doubles and could not hold the number. The dump
    // writes no blanks, so the key is followed directly by its colon and value.
    std::string text = ShippedEconomy().dump();
    const std::string key = "\"salary_coef\":";
    const std::size_t at = text.find(key) + key.size();
    // Replaces the value up to the next comma or brace. 1e309 lies above the largest double, about
    // 1.8e308.
    text.replace(at, text.find_first_of(",}", at) - at, "1e309");
    try {
        EconomyTables::FromReader(JsonReader::FromText(text, "economy.json"));
        ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "economy.json");
        // The message must quote the number, which lets a reader of the error find the place.
        EXPECT_NE(std::string(e.what()).find("1e309"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tw
