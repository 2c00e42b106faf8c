/*
 * Builds an EconomyTables from a JSON document, checking sizes, signs and pairings as the tables
 * are copied. Load opens the file and hands it to FromReader, which passes one reader and one
 * result through the group readers. Each group fills its own fields, so their order decides only
 * which fault is reported first. A failed check leaves by exception, so the caller gets no
 * half-filled tables.
 */
#include "state/EconomyTables.h"

#include <algorithm>
#include <cctype>

#include "platform/core/JsonReader.h"

namespace tw {
namespace {

using Sign = JsonReader::Sign;
constexpr Sign kPrice = Sign::NonNegative;  // prices, bases and values: nothing below 0
constexpr Sign kRate = Sign::Positive;      // times, rates and growth factors are divided by

std::vector<float> Floats(const JsonReader& root, const char* key, std::size_t size,
                          Sign sign = Sign::Any) {
    return root[key].Floats(size, sign);
}

// The length test comes first, so an empty string is never indexed. The lambda takes unsigned char
// because std::isxdigit is undefined for negative char values. "#12ab9F" passes; "#FFF" does not.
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
        // Failing on the element rather than the list makes the error point to the colour at
        // fault.
        if (!IsColour(colours.back())) list[i].Fail("expected a colour as #RRGGBB");
    }
    return colours;
}

void ReadPrestige(const JsonReader& root, EconomyTables& t) {
    const JsonReader prices = root["prestige_prices"];
    if (prices.Size() < EconomyTables::kPrestigeLevels)
        prices.Fail("expected at least " + std::to_string(EconomyTables::kPrestigeLevels) +
                    " entries, found " + std::to_string(prices.Size()));
    // The 0 sets no fixed length: the table may hold more than kPrestigeLevels entries as long as
    // the multipliers match.
    t.prestige_prices = prices.Numbers(0, kPrice);
    // Each level needs both: the longer table holds entries without a partner.
    const JsonReader multipliers = root["prestige_multipliers"];
    // The longer table is the one reported: 13 prices against 12 multipliers fail on
    // prestige_prices. Equal sizes also carry the minimum length over to the multipliers, which
    // have no such check of their own.
    const std::size_t p = prices.Size();
    const std::size_t m = multipliers.Size();
    if (p != m)
        (p > m ? prices : multipliers)
            .Fail("has " + std::to_string(std::max(p, m)) + " entries but " +
                  (p > m ? "prestige_multipliers" : "prestige_prices") + " has " +
                  std::to_string(std::min(p, m)) + ": each prestige level needs both");
    t.prestige_multipliers = multipliers.Floats(0, kRate);
}

// The dispatcher must see every line closed until its first car body arrives.
std::vector<int> ClosedLines(const JsonReader& list) {
    std::vector<int> loads = list.Ints(EconomyTables::kLines);
    for (std::size_t i = 0; i < loads.size(); ++i) {
        // The limit itself does not count as closed: a load of 99 is refused, 100 is accepted.
        if (loads[i] <= EconomyTables::kClosedLine)
            list[i].Fail("expected a closed line (a load above " +
                         std::to_string(EconomyTables::kClosedLine) + ")");
    }
    return loads;
}

void ReadFloor(const JsonReader& root, EconomyTables& t) {
    constexpr std::size_t P = EconomyTables::kProducers;
    t.produceTimes_init = Floats(root, "produceTimes_init", P, kRate);
    t.p_base = root["p_base"].Ints(P, kPrice);
    t.p_multiplier = Floats(root, "p_multiplier", P, kRate);
    t.v_base = root["v_base"].Numbers(P, kPrice);
    t.v_difference = Floats(root, "v_difference", P, kPrice);
    for (std::size_t p = 0; p < P; ++p) {
        const std::string key = "v_multiplier_" + std::to_string(p);
        t.v_multiplier[p] = root[key].Numbers(EconomyTables::kMainLevels, kPrice);
    }
    // The index is p * 3 + working lines - 1: producer 2 with one working line uses entry 6,
    // producer 8 with three uses the last, 26. With all four lines working there is no next one to
    // price, hence 3 and not kLinesPerProducer.
    t.assemblyLine_price = root["assemblyLine_price"].Numbers(P * 3, kPrice);
    t.producer_price = root["producer_price"].Numbers(P, kPrice);
    t.salary_multiplier = root["salary_multiplier"].Numbers(P, kPrice);
    t.salary_coef = root["salary_coef"].Float(kRate);
    t.materials_carProd = Colours(root["materials_carProd"]);
}

void ReadBooths(const JsonReader& root, EconomyTables& t) {
    constexpr std::size_t B = EconomyTables::kBooths;
    t.carSpeed_init = root["carSpeed_init"].Float(kRate);
    t.parkingBooth_carsPerMin_init = root["parkingBooth_carsPerMin_init"].Float(kRate);
    // Rates grow with levels: a negative step would take a rate to 0 and below.
    t.parkingBooth_carsPerMin_increase =
        root["parkingBooth_carsPerMin_increase"].Float(Sign::NonNegative);
    t.entry_customers_min_init = Floats(root, "entry_customers_min_init", B, kRate);
    t.departure_customers_min_init = Floats(root, "departure_customers_min_init", B, kRate);
    // A step of 0 is allowed, as the rate then stays at its positive starting value.
    t.entry_customers_min_step = Floats(root, "entry_customers_min_step", B, Sign::NonNegative);
    t.departure_customers_min_step =
        Floats(root, "departure_customers_min_step", B, Sign::NonNegative);
    t.entry_p_const = root["entry_p_const"].Ints(B, kPrice);
    t.departure_p_const = root["departure_p_const"].Ints(B, kPrice);
    t.entry_p_coef = Floats(root, "entry_p_coef", B, kRate);
    t.departure_p_coef = Floats(root, "departure_p_coef", B, kRate);
    // Indexed by the booths already bought, 0 to 5, so it has one entry more than there are
    // booths.
    t.entrance_departure_price = root["entrance_departure_price"].Numbers(B + 1, kPrice);
}

void ReadRestAreas(const JsonReader& root, EconomyTables& t) {
    constexpr std::size_t R = EconomyTables::kRestAreas;
    t.restArea_price_base = root["restArea_price_base"].Ints(R, kPrice);
    t.restArea_price_multiplier = Floats(root, "restArea_price_multiplier", R, kRate);
    t.restArea_queuePrice_base = root["restArea_queuePrice_base"].Ints(R, kPrice);
    t.restArea_queuePrice_multiplier = Floats(root, "restArea_queuePrice_multiplier", R, kRate);
    // The 4 covers the machines already bought, 0 to 3; it is not kRestAreas, which merely has the
    // same value.
    t.restArea_vendingPrice = root["restArea_vendingPrice"].Numbers(4, kPrice);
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
    // Float() gets no sign rule here because the range check below covers negatives as well. Both
    // 0 and 1 are valid.
    const JsonReader chance = root["multiple_workers_in_car"];
    t.multiple_workers_in_car_start = chance.Float();
    if (t.multiple_workers_in_car_start < 0 || t.multiple_workers_in_car_start > 1)
        chance.Fail("expected a chance from 0 to 1");
    return t;
}

}  // namespace tw
