/*
 * Holds the window manager's panels in one compile-time table and looks rows up in it by field
 * name or by level and index. The table never changes, so the references and pointers handed out
 * stay good for the whole run. Both lookups walk the rows from the top, return the first match and
 * answer nullptr when there is none.
 */
#include "ui/UiPanelCatalogue.h"

namespace tw {

namespace {

using Level = UiPanelRow::Level;
using Kind = UiPanelRow::Kind;
constexpr Level kFirst = Level::First;
constexpr Level kSecond = Level::Second;
constexpr Kind kFull = Kind::FullScreen;
constexpr Kind kSmall = Kind::Small;
// Stands for a panel that moves no tutorial step. Rows are filled by position, so a row that sets
// closeButton, such as Reward, has to spell out both steps first.
constexpr int kNo = UiPanelRow::kNoStep;

// In the window manager's field order.
constexpr std::array<UiPanelRow, UiPanelCatalogue::kPanels> kRows{{
    {"Producer", 0, kFirst, kFull, "panel_producer.json", 14, 16},
    {"Parking", 1, kFirst, kFull, "panel_parking.json", 17, 22},
    {"Entrance", 2, kFirst, kFull, "panel_entrance.json", 8, 10},
    {"Departure", 3, kFirst, kFull, "panel_departure.json", 11, 13},
    {"RestArea", 22, kFirst, kFull, "panel_restarea.json", kNo, kNo},
    {"Office", 4, kFirst, kFull, "panel_office.json", kNo, kNo},
    {"Stats", 5, kFirst, kFull, "panel_stats.json", kNo, kNo},
    {"Quests", 6, kFirst, kFull, "panel_quests.json", kNo, kNo},
    {"x2AD", 7, kFirst, kFull, "panel_x2ad.json", kNo, kNo},
    {"Investor", 8, kFirst, kSmall, "panel_investor.json", kNo, kNo},
    {"ExtraWorkers", 9, kFirst, kSmall, "panel_extraworkers.json", kNo, kNo},
    {"Expressproducer", 10, kFirst, kSmall, "panel_expressproducer.json", kNo, kNo},
    {"ExpressEntrance", 11, kFirst, kSmall, "panel_expressentrance.json", kNo, kNo},
    {"ExpressDeparture", 12, kFirst, kSmall, "panel_expressdeparture.json", kNo, kNo},
    {"Booster", 0, kSecond, kSmall, "panel_booster.json", kNo, kNo},
    {"Store", 14, kFirst, kFull, "panel_store.json", kNo, kNo},
    {"Reward", 1, kSecond, kSmall, "panel_reward.json", kNo, kNo, false},
    {"Prestige", 18, kFirst, kFull, "panel_prestige.json", kNo, kNo},
    {"Welcome", 19, kFirst, kFull, "panel_welcome.json", kNo, kNo, false},
    {"goldWorkers", 23, kFirst, kFull, "panel_goldworkers.json", kNo, kNo},
    {"Settings", 20, kFirst, kSmall, "panel_settings.json", kNo, kNo},
    {"Language", 2, kSecond, kSmall, "panel_language.json", kNo, kNo},
    {"Numbers", 3, kSecond, kSmall, "panel_numbers.json", kNo, kNo},
    {"FAQ", 4, kSecond, kSmall, "panel_faq.json", kNo, kNo},
    {"Rate", 5, kSecond, kSmall, "panel_rate.json", kNo, kNo},
    {"Debug", -1, Level::None, kSmall, "panel_debug.json", kNo, kNo},
}};

}  // namespace

const std::array<UiPanelRow, UiPanelCatalogue::kPanels>& UiPanelCatalogue::Rows() { return kRows; }

// The match is exact, case included: "goldWorkers" is found as spelt in the table,
// "panel_Producer" gives nullptr.
const UiPanelRow* UiPanelCatalogue::Find(std::string_view field) {
    for (const UiPanelRow& row : kRows) {
        if (row.field == field) return &row;
    }
    return nullptr;
}

// An index means something only together with its level: 0 is Producer on the first level and
// Booster on the second. The numbers have gaps (First with 13 gives nullptr) and do not follow the
// row order.
const UiPanelRow* UiPanelCatalogue::AtIndex(UiPanelRow::Level level, int index) {
    for (const UiPanelRow& row : kRows) {
        if (row.level == level && row.index == index) return &row;
    }
    return nullptr;
}

}  // namespace tw
