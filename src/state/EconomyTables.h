#pragma once
// The economy's tuning tables, read once from data/economy.json and handed to
// DataBase. Loading checks every table: a missing one, a wrong size or a
// value of the wrong kind throws DataError naming the file and the field.
// Index conventions: p = producer 0..8, b = booth 0..4, r = rest area 0..3.
#include <array>
#include <string>
#include <vector>

namespace tw {

class JsonReader;

struct EconomyTables {
    static constexpr int kProducers = 9;
    static constexpr int kLinesPerProducer = 4;
    static constexpr int kLines = kProducers * kLinesPerProducer;
    static constexpr int kBooths = 5;
    static constexpr int kRestAreas = 4;
    static constexpr int kMainLevels = 21;
    static constexpr int kPrestigeLevels = 12;  // the mark reads up to prestige_prices[11]
    static constexpr int kClosedLine = 99;      // a line load above this takes no worker

    float carSpeed_init = 0;
    float parkingBooth_carsPerMin_init = 0;
    float parkingBooth_carsPerMin_increase = 0;
    std::vector<float> entry_customers_min_init;               // [b]
    std::vector<float> departure_customers_min_init;           // [b]
    std::vector<float> entry_customers_min_step;               // [b]
    std::vector<float> departure_customers_min_step;           // [b]
    std::vector<float> produceTimes_init;                      // [p] seconds per work step
    std::vector<int> p_base;                                   // [p]
    std::vector<float> p_multiplier;                           // [p]
    std::vector<double> v_base;                                // [p]
    std::vector<float> v_difference;                           // [p]
    std::array<std::vector<double>, kProducers> v_multiplier;  // v_multiplier_0 .. _8, [main level]
    std::vector<int> entry_p_const;                            // [b]
    std::vector<int> departure_p_const;                        // [b]
    std::vector<float> entry_p_coef;                           // [b]
    std::vector<float> departure_p_coef;                       // [b]
    std::vector<double> assemblyLine_price;                    // [p * 3 + working lines - 1]
    std::vector<double> producer_price;                        // [p]
    std::vector<double> entrance_departure_price;              // [booths of that kind bought], 0..5
    std::vector<double> salary_multiplier;                     // [p]
    float salary_coef = 0;
    std::vector<double> prestige_prices;                // [prestige level]
    std::vector<float> prestige_multipliers;            // [prestige level]
    std::vector<std::string> materials_carProd;         // body colours as "#RRGGBB"
    std::vector<int> restArea_price_base;               // [r]
    std::vector<float> restArea_price_multiplier;       // [r]
    std::vector<int> restArea_queuePrice_base;          // [r]
    std::vector<float> restArea_queuePrice_multiplier;  // [r]
    std::vector<double> restArea_vendingPrice;          // [machines bought 0..3]

    // Configured starting values of the database for a game with nothing saved.
    std::vector<int> workersInProdL_start;  // [global line], every entry closed
    float multiple_workers_in_car_start = 0;

    static EconomyTables Load(const std::string& path);
    static EconomyTables FromReader(const JsonReader& root);
};

}  // namespace tw
