/*
 * Describes the factory as figures and lists what money can buy, each offer with its button, price
 * and effect on those figures. Now fills the figures from the game's state, and an offer's effect
 * changes a Figures object to show the factory after the purchase. Some prices are read from
 * panels: Unseen names a building whose prices are not known yet, Look stores them while its panel
 * shows them, and the offers that depend on them are left out until then. Effects hold plain
 * numbers and indexes, so they fit figures built from the same state.
 */
#include "OfferBook.h"

#include "GemBook.h"
#include "boosts/Boosters_Data.h"
#include "boosts/UI_Panel_Store.h"
#include "factory/F_Departure.h"
#include "factory/F_Entrance.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "factory/F_RestArea_0.h"
#include "parking/Parking_Controller.h"
#include "state/DataBase.h"
#include "ui/UI_Card_Booth.h"
#include "ui/UI_Panel_Departure.h"
#include "ui/UI_Panel_Entrance.h"
#include "ui/UI_Panel_Producer.h"
#include "ui/UI_Panel_RestArea.h"

namespace tw {

namespace {

using Figures = IncomeModel::Figures;

// Returns a copy, or otherwise for an index outside the list, so lists shorter than the game's
// counts do no harm here.
template <class T>
T At(const std::vector<T>& list, int i, T otherwise = T{}) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)]
                                                       : otherwise;
}

// Without an office one producer is counted as built.
int Built() {
    const F_Office* office = F_Office::Instance();
    return office != nullptr ? office->buildedProducersInt : 1;
}

// The rest area of producer p's group: the last one the hall has reached with p.
int AreaOf(int p) {
    // p + 1 is the number of producers standing once p is built. If areas 1 and 2 needed 4 and 7
    // producers, p = 4 would make five and land in area 1. The search stops at the first area not
    // reached, so the needed numbers must not fall from one area to the next.
    int area = 0;
    while (area + 1 < DataBase::kRestAreas && F_RestArea_0::ProducersNeeded(area + 1) <= p + 1)
        ++area;
    return area;
}

F_Producer* ProducerAt(const DataBase& db, int p) {
    // Only the upper end is checked; p must not be negative.
    return p < static_cast<int>(db.producers.size())
               ? db.producers[static_cast<std::size_t>(p)].Get()
               : nullptr;
}

// ProcessingFor is taken as seconds a rest: two machines at 10 s serve 12 rests a minute. No
// machines give 0.
double RestsPerMin(int machines, int lvl) {
    return machines * 60.0 / static_cast<double>(F_RestArea_0::ProcessingFor(lvl));
}

// The value a body gains at the next level, as a share of today's.
double NextLevelRatio(const DataBase& db, const F_Producer& p) {
    // The value grows by a fixed step a level, so the ratio shrinks as levels rise: base 10, step
    // 5 and level 2 give 20 now and 25 next, a ratio of 1.25.
    const double base = At(db.v_base, p.idx), step = At(db.v_difference, p.idx);
    const double now = base + step * p.lvl;
    double ratio = now > 0.0 ? (now + step) / now : 1.0;
    // The level that completes a stretch of 25 brings a bonus on top. With rLvl_multiplier 1 and
    // rLvl 0 that is the step from level 24 to 25, with rLvl 1 the step from 49 to 50.
    if (p.lvl + 1 == p.rLvl_multiplier * (p.rLvl * 25 + 25))
        ratio *= UI_Panel_Producer::NextLevelBonus(db, p);
    return ratio;
}

template <class Booth>
double BoothRate(const DataBase& db, int b, int speedLvl) {
    // kKind holds pointers to DataBase members, which lets one template serve entrances and
    // departures, each with its own customer lists.
    const BoothKind& kind = Booth::kKind;
    return F_Booth::WorkersPerMin(At(db.*kind.customersInit, b), At(db.*kind.customersStep, b),
                                  speedLvl, kind.eliteLvl());
}

template <class Booth>
double OpenBoothsRate(const std::vector<Ref<Booth>>& booths) {
    double rate = 0.0;
    for (const Ref<Booth>& ref : booths)
        if (const Booth* booth = ref.Get(); booth != nullptr && booth->active)
            rate += booth->workers_min;
    return rate;
}

// An area the hall has not grown to yet shows nothing and takes no taps.
bool Reached(const DataBase& db, int area) {
    const F_RestArea_0* rest = At(db.rest_areas, area).Get();
    return rest != nullptr && rest->gameObject().activeInHierarchy() &&
           F_RestArea_0::ProducersNeeded(area) <= Built();
}

// Serves as the building to tap and as the key in seen_, so Look, Unseen and the offers must all
// take the name from here.
std::string RestAreaName(int area) { return "F_RestArea_" + std::to_string(area); }

// How much faster the express booster of its kind makes a pace.
double Express(const std::string& type, int subType, int idx) {
    const Boosters_Data* boosters = Boosters_Data::Instance();
    return boosters != nullptr
               ? GemBook::ExpressFactor(boosters->CountProfitFromBooster(type, subType, idx))
               : 1.0;
}

}  // namespace

IncomeModel::Figures OfferBook::Now() {
    // Without a database the defaults are returned. cleaningsPerMin and express are not filled in
    // here and stay 0, so cells and express rewards add nothing to PerMinute until they are set.
    IncomeModel::Figures f;
    const DataBase* db = DataBase::Instance();
    if (db == nullptr) return f;
    const int built = Built();
    // The order matters: the effects in ProducerOffers reach these entries by producer number.
    for (int p = 0; p < built; ++p)
        if (const F_Producer* producer = ProducerAt(*db, p))
            f.producers.push_back({producer->totalCarValue,
                                   producer->carsPerMin * Express("producer", 2, p), AreaOf(p)});
    // Areas not reached get an entry of 0 instead of being skipped, because a producer's restArea
    // and the rest area effects index this list by area number.
    for (int a = 0; a < DataBase::kRestAreas; ++a)
        f.restsPerMin.push_back(
            Reached(*db, a) ? RestsPerMin(At(db->restArea_machines, a), At(db->restArea_lvl, a, 1))
                            : 0.0);
    f.entryPerMin = OpenBoothsRate(db->entrances);
    f.departurePerMin = OpenBoothsRate(db->departures);
    if (const Parking_Controller* parking = Parking_Controller::Instance()) {
        f.carsPerMin = parking->carsPerMinute * Express("parking", 1, 0);
        f.places = parking->nrOfAllSpaces;
    }
    // One worker a car is certain: a value of 0.25 makes 1.25 workers on average.
    f.workersPerCar = 1.0 + db->multiple_workers_in_car;
    f.walkSpeed = db->speed_workers;
    // Scales the default share set in Figures, which stays as it is when there is no store panel.
    if (const UI_Panel_Store* store = UI_Panel_Store::Instance())
        f.cellShare *= GemBook::CellBonus(store->Level(UI_Panel_Store::kPV_1));
    // The loop is bounded by the level list, so goldWorkers_specialization must be at least as
    // long.
    for (int i = 0; i < db->goldWorkers_buyed && i < static_cast<int>(db->goldWorkers_lvl.size());
         ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        f.goldenPartsPerMin +=
            GemBook::GoldenParts(db->goldWorkers_specialization[k], db->goldWorkers_lvl[k]);
    }
    return f;
}

std::vector<OfferBook::Offer> OfferBook::Offers() const {
    std::vector<Offer> offers;
    // The helpers called below use the database without checking it, so this test has to come
    // first.
    if (DataBase::Instance() == nullptr) return offers;
    ProducerOffers(offers);
    ParkingOffers(offers);
    BoothOffers(true, offers);
    BoothOffers(false, offers);
    RestAreaOffers(offers);
    return offers;
}

void OfferBook::ProducerOffers(std::vector<Offer>& out) const {
    const DataBase& db = *DataBase::Instance();
    const int built = Built();
    for (int p = 0; p < built; ++p) {
        const F_Producer* producer = ProducerAt(db, p);
        if (producer == nullptr) continue;
        const std::string building = "F_Producer_" + std::to_string(p);
        const std::size_t k = static_cast<std::size_t>(p);
        if (producer->lvl < F_Producer::kTopLvl) {
            // The ratio is worked out now and captured, so the effect can be tried on any copy of
            // the figures without touching the game's state.
            const double ratio = NextLevelRatio(db, *producer);
            out.push_back({building, "panel_Producer/button_upgradeLvl", producer->upgradePrice,
                           [k, ratio](Figures& f) { f.producers[k].value *= ratio; }});
        }
        if (producer->workingLines < F_Producer::kLines) {
            // bodiesPerMin covers all lines together, so a fourth line beside three multiplies it
            // by 4/3.
            const double ratio = (producer->workingLines + 1.0) / producer->workingLines;
            out.push_back({building, "panel_Producer/button_buyRobot", producer->workingLinePrice,
                           [k, ratio](Figures& f) { f.producers[k].bodiesPerMin *= ratio; }});
        }
        // A speed level is counted as one percent less work time: a pace of 100 becomes 100 / 0.99
        // = 101.01.
        if (producer->speedLvl < F_Producer::kTopSpeedLvl)
            out.push_back({building, "panel_Producer/button_upgradeSpeed",
                           producer->speedUpgradePrice,
                           [k](Figures& f) { f.producers[k].bodiesPerMin /= 0.99; }});
    }
    // Just the next producer in order is offered, and its effect appends it, which keeps list
    // positions equal to producer numbers.
    if (built < DataBase::kProducers) {
        // What the office card tells of a new producer: its first level's value
        // (before boosts and prestige) and one line at its first speed.
        const std::size_t k = static_cast<std::size_t>(built);
        const double value = At(db.v_multiplier[k], 0) * At(db.v_base, built) * 2.0;
        const float seconds = At(db.produceTimes_init, built);
        // A work time of 4 s gives 15 bodies a minute. A missing time reads as 0 and gives a pace
        // of 0, which brings Bodies to 0 and makes the purchase look worthless instead of
        // endlessly fast.
        const IncomeModel::Producer added{value, seconds > 0.0f ? 60.0 / seconds : 0.0,
                                          AreaOf(built)};
        out.push_back({"F_Office", "panel_Office/card_" + std::to_string(built) + "/button_buy",
                       At(db.producer_price, built),
                       [added](Figures& f) { f.producers.push_back(added); }});
    }
}

void OfferBook::ParkingOffers(std::vector<Offer>& out) const {
    const Parking_Controller* parking = Parking_Controller::Instance();
    if (parking == nullptr) return;
    // More places do not raise the arrivals directly: Visits weighs them against the booths and
    // the cars a minute, so the gain is small when one of those is tighter.
    if (parking->lvl < Parking_Controller::kMaxLvl)
        out.push_back({"Parking_Sign", "panel_Parking/button_upgrade", parking->upgradePrice,
                       [](Figures& f) { f.places += Parking_Controller::kColumns; }});
    const double more = DataBase::Instance()->parkingBooth_carsPerMin_increase;
    if (parking->boothLvl < Parking_Controller::kMaxBoothLvl)
        out.push_back({"Parking_Sign", "panel_Parking/button_upgradeBooth",
                       parking->boothUpgradePrice, [more](Figures& f) { f.carsPerMin += more; }});
}

namespace {

// rate selects the figure to change, entryPerMin or departurePerMin. seen holds the cards' upgrade
// prices by booth number, or is null before the first Look.
template <class Panel, class Booth>
void AddBoothOffers(const std::vector<Ref<Booth>>& booths, const std::string& building,
                    const std::string& layer, double Figures::*rate,
                    const std::vector<double>* seen, std::vector<OfferBook::Offer>& out) {
    const DataBase& db = *DataBase::Instance();
    const Panel* panel = Panel::Instance();
    if (panel == nullptr) return;
    // Without seen prices the upgrades are left out, but the new booth below is still offered, as
    // its price comes from the database.
    for (int b = 0; b < panel->boothsBuyed && seen != nullptr; ++b) {
        const Booth* booth = At(booths, b).Get();
        if (booth == nullptr || booth->speedLvl >= UI_Card_Booth::kMaxLvl) continue;
        // The figure is the sum over the open booths, so only the difference is added: a booth
        // going from 12 to 13 workers a minute adds 1.
        const double more = BoothRate<Booth>(db, b, booth->speedLvl + 1) - booth->workers_min;
        // Prices are as of the last Look, and a booth bought since then reads as 0, so Look has to
        // be repeated after a purchase.
        out.push_back({building, layer + "/card_" + std::to_string(b) + "/button_upgrade",
                       At(*seen, b), [rate, more](Figures& f) { f.*rate += more; }});
    }
    const int next = panel->boothsBuyed;
    if (next >= Panel::kMaxBooths) return;
    // A new booth is reckoned at speed level 0. Its price below comes from one list that entrances
    // and departures share, indexed by the booth's number.
    const double added = BoothRate<Booth>(db, next, 0);
    out.push_back({building, layer + "/button_buyBooth", At(db.entrance_departure_price, next),
                   [rate, added](Figures& f) { f.*rate += added; }});
}

template <class Panel>
std::vector<double> BoothPrices() {
    // An empty card still takes a place, with price 0, so positions stay equal to booth numbers.
    // Without a panel the list is empty, which Seen still tells apart from not looked at.
    std::vector<double> prices;
    if (const Panel* panel = Panel::Instance())
        for (const Ref<UI_Card_Booth>& card : panel->cards)
            prices.push_back(card ? card->upgradePrice : 0.0);
    return prices;
}

}  // namespace

void OfferBook::BoothOffers(bool entrance, std::vector<Offer>& out) const {
    const DataBase& db = *DataBase::Instance();
    if (entrance) {
        AddBoothOffers<UI_Panel_Entrance>(db.entrances, "F_Entrance_0", "panel_Entrance",
                                          &Figures::entryPerMin, Seen("F_Entrance_0"), out);
    } else {
        AddBoothOffers<UI_Panel_Departure>(db.departures, "F_Departure_0", "panel_Departure",
                                           &Figures::departurePerMin, Seen("F_Departure_0"), out);
    }
}

void OfferBook::RestAreaOffers(std::vector<Offer>& out) const {
    const DataBase& db = *DataBase::Instance();
    for (int a = 0; a < DataBase::kRestAreas; ++a) {
        // Look stores the level price at 0 and the queue price at 1. Until then the area has no
        // offers at all, not even the machine, whose price is computed without the panel.
        const std::vector<double>* seen = Seen(RestAreaName(a));
        if (!Reached(db, a) || seen == nullptr) continue;
        const std::string building = RestAreaName(a);
        const std::size_t k = static_cast<std::size_t>(a);
        const int machines = At(db.restArea_machines, a), lvl = At(db.restArea_lvl, a, 1);
        if (lvl < UI_Panel_RestArea::kMaxLvl) {
            // The effect sets the new rate instead of multiplying the old one: an area without
            // machines stands at 0, which no factor could raise. Two such effects on one area do
            // not add up; the later one replaces the earlier.
            const double rests = RestsPerMin(machines, lvl + 1);
            out.push_back({building, "panel_RestArea/button_upgrade_lvl", At(*seen, 0),
                           [k, rests](Figures& f) { f.restsPerMin[k] = rests; }});
        }
        if (machines < UI_Panel_RestArea::kMaxMachines) {
            const double rests = RestsPerMin(machines + 1, lvl);
            out.push_back({building, "panel_RestArea/button_buy",
                           UI_Panel_RestArea::VendingPrice(db, a, machines),
                           [k, rests](Figures& f) { f.restsPerMin[k] = rests; }});
        }
        // Longer queues let no more workers through.
        if (At(db.restArea_queueLvl, a, 1) < UI_Panel_RestArea::kMaxQueueLvl)
            out.push_back(
                {building, "panel_RestArea/button_upgrade_queue", At(*seen, 1), [](Figures&) {}});
    }
}

// Gives one building at a time, booths first, and "" when all prices are known. An area the hall
// reaches later turns up here then, so the question is worth repeating as the factory grows.
std::string OfferBook::Unseen() const {
    for (const char* booth : {"F_Entrance_0", "F_Departure_0"})
        if (Seen(booth) == nullptr) return booth;
    const DataBase* db = DataBase::Instance();
    for (int a = 0; db != nullptr && a < DataBase::kRestAreas; ++a)
        if (Reached(*db, a) && Seen(RestAreaName(a)) == nullptr) return RestAreaName(a);
    return "";
}

// Reads what the panel holds at this moment, so the building's panel must be showing. The rest
// areas share one panel: if its idx is another area's, nothing is stored and Unseen goes on naming
// this one.
void OfferBook::Look(const std::string& building) {
    if (building == "F_Entrance_0") {
        seen_[building] = BoothPrices<UI_Panel_Entrance>();
    } else if (building == "F_Departure_0") {
        seen_[building] = BoothPrices<UI_Panel_Departure>();
    } else if (const UI_Panel_RestArea* panel = UI_Panel_RestArea::Instance();
               panel != nullptr && building == RestAreaName(panel->idx)) {
        seen_[building] = {panel->upgradePrice, panel->queueUpgradePrice};
    }
}

// Null means not looked at yet, unlike an empty list. The pointer leads into seen_, so a later
// Look at the same building changes what it shows.
const std::vector<double>* OfferBook::Seen(const std::string& building) const {
    const auto found = seen_.find(building);
    return found != seen_.end() ? &found->second : nullptr;
}

}  // namespace tw
