#include "state/EconomyTables.h"

#include <algorithm>
#include <cctype>

#include "platform/core/JsonReader.h"

namespace tw {
namespace {

std::vector<float> Floats(const JsonReader& root, const char* key, std::size_t size) {
    const std::vector<double> values = root[key].Numbers(size);
    return {values.begin(), values.end()};
}

// Times and rates are divided by: they must be above zero.
void RequirePositive(const JsonReader& list) {
    for (std::size_t i = 0; i < list.Size(); ++i) {
        if (list[i].Number() <= 0) list[i].Fail("expected a number above 0");
    }
}

std::vector<float> PositiveFloats(const JsonReader& root, const char* key, std::size_t size) {
    std::vector<float> values = Floats(root, key, size);
    RequirePositive(root[key]);
    return values;
}

float PositiveFloat(const JsonReader& root, const char* key) {
    const float value = root[key].Float();
    if (value <= 0) root[key].Fail("expected a number above 0");
    return value;
}

bool IsColour(const std::string& text) {
    return text.size() == 7 && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(),
                       [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::vector<std::string> Colours(const JsonReader& list) {
    if (list.Size() == 0) list.Fail("expected at least one colour");
    std::vector<std::string> colours;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        colours.push_back(list[i].String());
        if (!IsColour(colours.back())) list[i].Fail("expected a colour as #RRGGBB");
    }
    return colours;
}

void ReadPrestige(const JsonReader& root, EconomyTables& t) {
    const JsonReader prices = root["prestige_prices"];
    if (prices.Size() < EconomyTables::kPrestigeLevels)
        prices.Fail("expected at least " + std::to_string(EconomyTables::kPrestigeLevels) +
                    " entries, found " + std::to_string(prices.Size()));
    t.prestige_prices = prices.Numbers();
    t.prestige_multipliers = Floats(root, "prestige_multipliers", prices.Size());
}

// The dispatcher must see every line closed until its first car body arrives.
std::vector<int> ClosedLines(const JsonReader& list) {
    std::vector<int> loads = list.Ints(EconomyTables::kLines);
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (loads[i] <= EconomyTables::kClosedLine)
            list[i].Fail("expected a closed line (a load above " +
                         std::to_string(EconomyTables::kClosedLine) + ")");
    }
    return loads;
}

void ReadFloor(const JsonReader& root, EconomyTables& t) {
    constexpr std::size_t P = EconomyTables::kProducers;
    t.produceTimes_init = PositiveFloats(root, "produceTimes_init", P);
    t.p_base = root["p_base"].Ints(P);
    t.p_multiplier = Floats(root, "p_multiplier", P);
    t.v_base = root["v_base"].Numbers(P);
    t.v_difference = Floats(root, "v_difference", P);
    for (std::size_t p = 0; p < P; ++p) {
        const std::string key = "v_multiplier_" + std::to_string(p);
        t.v_multiplier[p] = root[key].Numbers(EconomyTables::kMainLevels);
    }
    t.assemblyLine_price = root["assemblyLine_price"].Numbers(P * 3);
    t.producer_price = root["producer_price"].Numbers(P);
    t.salary_multiplier = root["salary_multiplier"].Numbers(P);
    t.salary_coef = root["salary_coef"].Float();
    t.materials_carProd = Colours(root["materials_carProd"]);
}

void ReadBooths(const JsonReader& root, EconomyTables& t) {
    constexpr std::size_t B = EconomyTables::kBooths;
    t.carSpeed_init = PositiveFloat(root, "carSpeed_init");
    t.parkingBooth_carsPerMin_init = PositiveFloat(root, "parkingBooth_carsPerMin_init");
    t.parkingBooth_carsPerMin_increase = root["parkingBooth_carsPerMin_increase"].Float();
    t.entry_customers_min_init = PositiveFloats(root, "entry_customers_min_init", B);
    t.departure_customers_min_init = PositiveFloats(root, "departure_customers_min_init", B);
    t.entry_customers_min_step = Floats(root, "entry_customers_min_step", B);
    t.departure_customers_min_step = Floats(root, "departure_customers_min_step", B);
    t.entry_p_const = root["entry_p_const"].Ints(B);
    t.departure_p_const = root["departure_p_const"].Ints(B);
    t.entry_p_coef = Floats(root, "entry_p_coef", B);
    t.departure_p_coef = Floats(root, "departure_p_coef", B);
    t.entrance_departure_price = root["entrance_departure_price"].Numbers(B + 1);
}

void ReadRestAreas(const JsonReader& root, EconomyTables& t) {
    constexpr std::size_t R = EconomyTables::kRestAreas;
    t.restArea_price_base = root["restArea_price_base"].Ints(R);
    t.restArea_price_multiplier = Floats(root, "restArea_price_multiplier", R);
    t.restArea_queuePrice_base = root["restArea_queuePrice_base"].Ints(R);
    t.restArea_queuePrice_multiplier = Floats(root, "restArea_queuePrice_multiplier", R);
    t.restArea_vendingPrice = root["restArea_vendingPrice"].Numbers(4);
}

}  // namespace

EconomyTables EconomyTables::Load(const std::string& path) {
    return FromReader(JsonReader::Load(path));
}

EconomyTables EconomyTables::FromReader(const JsonReader& root) {
    EconomyTables t;
    ReadBooths(root, t);
    ReadFloor(root, t);
    ReadPrestige(root, t);
    ReadRestAreas(root, t);
    t.workersInProdL_start = ClosedLines(root["workersInProdL"]);
    const JsonReader chance = root["multiple_workers_in_car"];
    t.multiple_workers_in_car_start = chance.Float();
    if (t.multiple_workers_in_car_start < 0 || t.multiple_workers_in_car_start > 1)
        chance.Fail("expected a chance from 0 to 1");
    return t;
}

}  // namespace tw
