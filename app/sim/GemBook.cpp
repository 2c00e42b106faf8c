#include "GemBook.h"

#include <algorithm>
#include <array>

#include "boosts/Boosters_Data.h"
#include "boosts/UI_Panel_Store.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "parking/Parking_Controller.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"
#include "ui/UI_Card_GoldWorker.h"
#include "ui/UI_Panel_GoldWorkers.h"

namespace tw {

namespace {

using Figures = IncomeModel::Figures;

constexpr double kEliteStep = 0.05;   // of the second-worker chance and the booths' speed
constexpr double kGoldenStep = 0.05;  // of a golden worker's work time, a level
constexpr double kCellStep = 0.5;     // of the solar cells' pay, a level
constexpr double kWalkStep = 0.05;    // of the walking speed, a level
constexpr int kFirstCells = 6;        // in use before the first solar upgrade
constexpr double kFastest = 1e3;      // a pace whose every step takes no time
const std::string kProducer = "producer";
const std::string kParking = "parking";
const std::string kBoosterBuy = "panel_Booster/button_upgrade";
constexpr int kIncome = 0, kProducerDiscount = 1, kProducerExpress = 2;  // sub-types
constexpr int kParkingDiscount = 0, kParkingExpress = 1;

// What a level more of a percentage bonus adds to a figure it multiplies.
double NextStep(double step, int lvl) { return (1.0 + step * (lvl + 1)) / (1.0 + step * lvl); }

// What a level more of an express chance does to a pace.
double NextExpress(double step, int lvl) {
    return GemBook::ExpressFactor(step * (lvl + 1)) / GemBook::ExpressFactor(step * lvl);
}

// Money a discount level more saves on the next purchases (at most `left`)
// of what costs `price` now at discount level `lvl`.
double Saved(double price, double step, int lvl, int left) {
    const double full = price / (1.0 - step * lvl);
    return full * step * std::min(left, GemBook::kDiscountedPurchases);
}

// The next level of a booster, sold by its card `sub` in the panel `layer`
// (opened by tapping `building`) and the booster panel; `weigh` sets what
// the level is worth from the level now and the step. None at its maximum.
void AddBooster(std::vector<GemBook::Offer>& out, const std::string& type, int sub, int idx,
                const std::string& building, const std::string& layer,
                const std::function<void(GemBook::Offer&, int, double)>& weigh) {
    const Boosters_Data& boosters = *Boosters_Data::Instance();
    const int lvl = boosters.Level(type, sub, idx);
    if (lvl >= Boosters_Data::MaxLevel(type, sub)) return;
    GemBook::Offer offer{building,
                         {layer + "/button_booster_" + std::to_string(sub), kBoosterBuy},
                         boosters.CountBoostUpgradePrice(type, sub, idx, lvl),
                         {}};
    weigh(offer, lvl, boosters.ProfitStep(type, sub));
    out.push_back(std::move(offer));
}

}  // namespace

double GemBook::ExpressFactor(double chance) {
    return chance < 1.0 ? std::min(1.0 / (1.0 - chance), kFastest) : kFastest;
}

double GemBook::CellBonus(int lvl) { return 1.0 + kCellStep * lvl; }

namespace {

constexpr std::array<int, 3> kExpressUpgrades{UI_Panel_Store::kProduction, UI_Panel_Store::kEntry_1,
                                              UI_Panel_Store::kExit_1};

double ExpressSecondsAt(int lvl) { return 10.0 * lvl + 30.0; }

}  // namespace

double GemBook::ExpressSeconds(int stage) {
    const UI_Panel_Store* store = UI_Panel_Store::Instance();
    const int upgrade = kExpressUpgrades[static_cast<std::size_t>(stage)];
    return ExpressSecondsAt(store != nullptr ? store->Level(upgrade) : 0);
}

double GemBook::GoldenParts(int p, int lvl) {
    const DataBase* db = DataBase::Instance();
    const F_Producer* producer = p >= 0 && p < static_cast<int>(db->producers.size())
                                     ? db->producers[static_cast<std::size_t>(p)].Get()
                                     : nullptr;
    if (producer == nullptr || producer->workingLines <= 0) return 0.0;
    return producer->carsPerMin / producer->workingLines / (1.0 - kGoldenStep * lvl);
}

std::vector<GemBook::Offer> GemBook::Offers() {
    std::vector<Offer> offers;
    if (DataBase::Instance() == nullptr) return offers;
    ProducerBoosterOffers(offers);
    ParkingBoosterOffers(offers);
    StoreOffers(offers);
    PackOffers(offers);
    GoldenOffers(offers);
    return offers;
}

// A producer's booster cards in its panel: more car value, a cheaper level, steps without time.
void GemBook::ProducerBoosterOffers(std::vector<Offer>& out) {
    const F_Office* office = F_Office::Instance();
    const DataBase& db = *DataBase::Instance();
    if (Boosters_Data::Instance() == nullptr || office == nullptr) return;
    for (int p = 0; p < office->buildedProducersInt && p < Boosters_Data::kProducers &&
                    p < static_cast<int>(db.producers.size());
         ++p) {
        const F_Producer* producer = db.producers[static_cast<std::size_t>(p)].Get();
        if (producer == nullptr) continue;
        const std::string building = "F_Producer_" + std::to_string(p);
        const std::size_t k = static_cast<std::size_t>(p);
        AddBooster(out, kProducer, kIncome, p, building, "panel_Producer",
                   [k](Offer& offer, int lvl, double step) {
                       const double ratio = NextStep(step, lvl);
                       offer.effect = [k, ratio](Figures& f) { f.producers[k].value *= ratio; };
                   });
        AddBooster(out, kProducer, kProducerDiscount, p, building, "panel_Producer",
                   [producer](Offer& offer, int lvl, double step) {
                       offer.money = Saved(producer->upgradePrice, step, lvl,
                                           F_Producer::kTopLvl - producer->lvl);
                   });
        AddBooster(out, kProducer, kProducerExpress, p, building, "panel_Producer",
                   [k](Offer& offer, int lvl, double step) {
                       const double ratio = NextExpress(step, lvl);
                       offer.effect = [k, ratio](Figures& f) {
                           f.producers[k].bodiesPerMin *= ratio;
                       };
                   });
    }
}

// The parking panel's two booster cards: a cheaper parking upgrade, cars let in at once.
void GemBook::ParkingBoosterOffers(std::vector<Offer>& out) {
    const Parking_Controller* parking = Parking_Controller::Instance();
    if (Boosters_Data::Instance() == nullptr || parking == nullptr) return;
    AddBooster(out, kParking, kParkingDiscount, 0, "Parking_Sign", "panel_Parking",
               [parking](Offer& offer, int lvl, double step) {
                   offer.money = Saved(parking->upgradePrice, step, lvl,
                                       Parking_Controller::kMaxLvl - parking->lvl);
               });
    AddBooster(out, kParking, kParkingExpress, 0, "Parking_Sign", "panel_Parking",
               [](Offer& offer, int lvl, double step) {
                   const double ratio = NextExpress(step, lvl);
                   offer.effect = [ratio](Figures& f) { f.carsPerMin *= ratio; };
               });
}

void GemBook::StoreOffers(std::vector<Offer>& out) {
    const UI_Panel_Store* store = UI_Panel_Store::Instance();
    if (store == nullptr) return;
    const auto elite = [&](int upgrade, std::function<void(Figures&)> effect) {
        if (store->Level(upgrade) >= UI_Panel_Store::MaxLevel(upgrade)) return;
        out.push_back({"HUD/button_store",
                       {"panel_Store/button_card_eliteUpgrades",
                        "panel_Store/elite_" + std::to_string(upgrade) + "/button_buy"},
                       store->Price(upgrade),
                       std::move(effect)});
    };
    const auto level = [store](int upgrade) { return store->Level(upgrade); };
    elite(UI_Panel_Store::kWorker_0, [](Figures& f) { f.workersPerCar += kEliteStep; });
    const double walk = NextStep(kWalkStep, level(UI_Panel_Store::kWorker_1));
    elite(UI_Panel_Store::kWorker_1, [walk](Figures& f) { f.walkSpeed *= walk; });
    // The store's label tells the cells in use: one more a level.
    const int cells = kFirstCells + level(UI_Panel_Store::kPV_0);
    elite(UI_Panel_Store::kPV_0,
          [cells](Figures& f) { f.cleaningsPerMin *= (cells + 1.0) / cells; });
    const double pay = NextStep(kCellStep, level(UI_Panel_Store::kPV_1));
    elite(UI_Panel_Store::kPV_1, [pay](Figures& f) { f.cellShare *= pay; });
    const double entry = NextStep(kEliteStep, level(UI_Panel_Store::kEntry_0));
    elite(UI_Panel_Store::kEntry_0, [entry](Figures& f) { f.entryPerMin *= entry; });
    const double exit = NextStep(kEliteStep, level(UI_Panel_Store::kExit_0));
    elite(UI_Panel_Store::kExit_0, [exit](Figures& f) { f.departurePerMin *= exit; });
    for (std::size_t stage = 0; stage < kExpressUpgrades.size(); ++stage) {
        const int lvl = level(kExpressUpgrades[stage]);
        const double longer = ExpressSecondsAt(lvl + 1) / ExpressSecondsAt(lvl);
        elite(kExpressUpgrades[stage], [stage, longer](Figures& f) { f.express[stage] *= longer; });
    }
}

// The store opens on its packs: each is hours of today's income, paid through the reward panel.
void GemBook::PackOffers(std::vector<Offer>& out) {
    const UI_Panel_Store* store = UI_Panel_Store::Instance();
    if (store == nullptr) return;
    const double perSecond = store->IncomePerSecond();
    for (int pack = 0; pack < UI_Panel_Store::kPacks; ++pack)
        out.push_back({"HUD/button_store",
                       {"panel_Store/pack_" + std::to_string(pack) + "/button_buy"},
                       store->prices_moneyPacks[static_cast<std::size_t>(pack)],
                       {},
                       perSecond * UI_Panel_Store::PackSeconds(pack)});
}

// A new golden worker works at producer 0, where the panel puts it.
void GemBook::GoldenOffers(std::vector<Offer>& out) {
    const DataBase& db = *DataBase::Instance();
    const PrestigeController* prestige = PrestigeController::Instance();
    if (prestige == nullptr || prestige->prestigeLvl < 1) return;
    const std::string opener = "HUD/button_goldWorkers";
    const int owned = db.goldWorkers_buyed;
    if (owned < UI_Panel_GoldWorkers::kMaxWorkers) {
        const double parts = GoldenParts(0, 0);
        out.push_back({opener,
                       {"panel_goldWorkers/button_buyWorker"},
                       static_cast<int>(UI_Panel_GoldWorkers::PriceOf(owned)),
                       [parts](Figures& f) { f.goldenPartsPerMin += parts; }});
    }
    for (int i = 0; i < owned && i < static_cast<int>(db.goldWorkers_lvl.size()); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const int lvl = db.goldWorkers_lvl[k], p = db.goldWorkers_specialization[k];
        if (lvl >= UI_Card_GoldWorker::kMaxLvl) continue;
        const double more = GoldenParts(p, lvl + 1) - GoldenParts(p, lvl);
        out.push_back({opener,
                       {"panel_goldWorkers/card_" + std::to_string(i) + "/button_upgrade"},
                       UI_Card_GoldWorker::PriceOf(lvl),
                       [more](Figures& f) { f.goldenPartsPerMin += more; }});
    }
}

}  // namespace tw
