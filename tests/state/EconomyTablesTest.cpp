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

nlohmann::json ShippedEconomy() {
    std::ifstream in(DataPath("economy.json"));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

EconomyTables FromJson(const nlohmann::json& doc) {
    return EconomyTables::FromReader(JsonReader::FromText(doc.dump(), "economy.json"));
}

TEST(EconomyTables, ShippedFileLoadsWithEveryTableAtItsSize) {
    const EconomyTables t = EconomyTables::Load(DataPath("economy.json"));
    EXPECT_EQ(t.produceTimes_init.size(), 9u);
    EXPECT_EQ(t.entry_p_coef.size(), 5u);
    EXPECT_EQ(t.assemblyLine_price.size(), 27u);
    EXPECT_EQ(t.v_multiplier[8].size(), 21u);
    EXPECT_EQ(t.entrance_departure_price.size(), 6u);
    EXPECT_EQ(t.restArea_vendingPrice.size(), 4u);
    EXPECT_GE(t.prestige_prices.size(), 12u);
    EXPECT_EQ(t.prestige_multipliers.size(), t.prestige_prices.size());
    EXPECT_EQ(t.workersInProdL_start.size(), 36u);
    EXPECT_FALSE(t.materials_carProd.empty());
}

struct Fault {
    const char* what;
    std::function<void(nlohmann::json&)> spoil;
    const char* field;  // expected in the message
};

TEST(EconomyTables, EveryFaultNamesTheFileAndTheField) {
    const std::vector<Fault> faults = {
        {"missing table", [](auto& j) { j.erase("p_base"); }, "p_base"},
        {"short table", [](auto& j) { j["v_base"].erase(0); }, "v_base"},
        {"long table", [](auto& j) { j["entry_p_coef"].push_back(1.1); }, "entry_p_coef"},
        {"text for a number", [](auto& j) { j["v_multiplier_3"][7] = "x"; }, "v_multiplier_3[7]"},
        {"fraction for a whole number", [](auto& j) { j["p_base"][2] = 1.5; }, "p_base[2]"},
        {"missing main level", [](auto& j) { j["v_multiplier_8"].erase(20); }, "v_multiplier_8"},
        {"a line of producer 4 opens at start",
         [](auto& j) { j["workersInProdL"][17] = 99; }, "workersInProdL[17]"},
        {"zero work time", [](auto& j) { j["produceTimes_init"][0] = 0; }, "produceTimes_init[0]"},
        {"too few prestige levels", [](auto& j) { j["prestige_prices"].erase(11); },
         "prestige_prices"},
        {"prestige tables of different sizes",
         [](auto& j) { j["prestige_multipliers"].push_back(2); }, "prestige_multipliers"},
        {"not a colour", [](auto& j) { j["materials_carProd"][1] = "red"; },
         "materials_carProd[1]"},
        {"chance above one", [](auto& j) { j["multiple_workers_in_car"] = 1.5; },
         "multiple_workers_in_car"},
    };
    for (const Fault& fault : faults) {
        nlohmann::json doc = ShippedEconomy();
        fault.spoil(doc);
        try {
            FromJson(doc);
            ADD_FAILURE() << fault.what << ": loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "economy.json") << fault.what;
            EXPECT_EQ(e.field(), fault.field) << fault.what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace tw
