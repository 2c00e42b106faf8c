#include "GemBook.h"

#include "boosts/Boosters_Data.h"
#include "boosts/UI_Panel_Store.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"
#include "ui/UI_Card_GoldWorker.h"
#include "ui/UI_Panel_GoldWorkers.h"

namespace tw {

namespace {

using Figures = IncomeModel::Figures;

constexpr double kEliteStep = 0.05;   // of the second-worker chance and the booths' speed
constexpr double kGoldenStep = 0.05;  // of a golden worker's work time, a level
const std::string kProducerBooster = "producer";
constexpr int kIncome = 0;  // the producer booster's sub-type

// What a level more of a percentage bonus adds to a figure it multiplies.
double NextStep(double step, int lvl) { return (1.0 + step * (lvl + 1)) / (1.0 + step * lvl); }

}  // namespace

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
    BoosterOffers(offers);
    StoreOffers(offers);
    GoldenOffers(offers);
    return offers;
}

// The income booster card of a producer's panel opens the booster panel, which sells its level.
void GemBook::BoosterOffers(std::vector<Offer>& out) {
    const Boosters_Data* boosters = Boosters_Data::Instance();
    const F_Office* office = F_Office::Instance();
    if (boosters == nullptr || office == nullptr) return;
    const int top = Boosters_Data::MaxLevel(kProducerBooster, kIncome);
    const float step = boosters->ProfitStep(kProducerBooster, kIncome);
    for (int p = 0; p < office->buildedProducersInt && p < Boosters_Data::kProducers; ++p) {
        const int lvl = boosters->Level(kProducerBooster, kIncome, p);
        if (lvl >= top) continue;
        const double ratio = NextStep(step, lvl);
        const std::size_t k = static_cast<std::size_t>(p);
        out.push_back({"F_Producer_" + std::to_string(p),
                       {"panel_Producer/button_booster_0", "panel_Booster/button_upgrade"},
                       boosters->CountBoostUpgradePrice(kProducerBooster, kIncome, p, lvl),
                       [k, ratio](Figures& f) {
                           if (k < f.producers.size()) f.producers[k].value *= ratio;
                       }});
    }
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
    elite(UI_Panel_Store::kWorker_0, [](Figures& f) { f.workersPerCar += kEliteStep; });
    const double entry = NextStep(kEliteStep, store->Level(UI_Panel_Store::kEntry_0));
    elite(UI_Panel_Store::kEntry_0, [entry](Figures& f) { f.entryPerMin *= entry; });
    const double exit = NextStep(kEliteStep, store->Level(UI_Panel_Store::kExit_0));
    elite(UI_Panel_Store::kExit_0, [exit](Figures& f) { f.departurePerMin *= exit; });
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
