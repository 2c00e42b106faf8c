// The two kinds of booth panel.
#include "factory/F_Departure.h"
#include "factory/F_Entrance.h"
#include "factory/F_Office.h"
#include "services/SystemAchivements.h"
#include "state/DataBase.h"
#include "ui/UI_Panel_Departure.h"
#include "ui/UI_Panel_Entrance.h"

namespace tw {

namespace {

// The two booth lists hold different Ref types, so the template lets one bounds check serve both,
// and Get()'s result converts to the common F_Booth*.
template <class Booth>
F_Booth* BoothAt(const std::vector<Ref<Booth>>& booths, int idx) {
    // A negative idx wraps to a huge value here, which is harmless because the idx >= 0 test below
    // runs first.
    const std::size_t at = static_cast<std::size_t>(idx);
    return idx >= 0 && at < booths.size() ? booths[at].Get() : nullptr;
}

}  // namespace

// The initializers are positional and follow BoothPanelKind's field order. 2 is totalDecimals and
// 9 is tutorialStep; swapping the two would still compile.
const BoothPanelKind UI_Panel_Entrance::kKind{
    [](const DataBase& db, int idx) { return BoothAt(db.entrances, idx); },
    &EconomyTables::entry_p_const,
    &EconomyTables::entry_p_coef,
    2,
    &F_Office::AddEntrance,
    9,
    "UIPe0",
    &Dt::e_boothsBuyed,
    &SystemAchivements::CheckEntryAchievement,
};

// The key has to differ from the entrance panel's, or both panels would share one saved record.
const BoothPanelKind UI_Panel_Departure::kKind{
    [](const DataBase& db, int idx) { return BoothAt(db.departures, idx); },
    &EconomyTables::departure_p_const,
    &EconomyTables::departure_p_coef,
    -1,
    &F_Office::AddDeparture,
    12,
    "UIPd0",
    &Dt::d_boothsBuyed,
    &SystemAchivements::CheckExitsAchievement,
};

}  // namespace tw
