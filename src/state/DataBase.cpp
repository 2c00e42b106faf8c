/*
 * Holds the live state of the economy and keeps the screens and the save in step with it. Changes
 * to money and gems go through the Add and Remove methods, which refresh the displays afterwards.
 * There are two save paths: Save and Load use separate keys, while Save_New and Load_New copy to
 * and from the record held by D_Con. A prestige reset edits the saved values, not the live ones,
 * so it takes effect through a later load.
 */
#include "state/DataBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "boosts/UI_Panel_Store.h"
#include "factory/F_Transporter.h"
#include "platform/core/Math.h"
#include "platform/input/InputState.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "platform/services/Services.h"
#include "state/D_Con.h"
#include "state/Save_Load.h"
#include "ui/UI_Hud.h"
#include "ui/UI_Panel_GoldWorkers.h"
#include "ui/UI_Panel_Prestige.h"

namespace tw {

DataBase* DataBase::instance_ = nullptr;
StaticDelegate DataBase::clickEvent;

// The tables are moved into the base first, so the start values read after that come from this
// object's own base, not from the emptied parameter. The per-line and per-booth counters start at
// zero with their full size.
DataBase::DataBase(EconomyTables tables)
    : EconomyTables(std::move(tables)),
      workersInProdL(workersInProdL_start),
      workersInProdL_real(kLines, 0),
      workersInProdL_pre(kLines, 0),
      workersInEntranceLines(kBooths, 0),
      workersInDepartureLines(kBooths, 0),
      multiple_workers_in_car(multiple_workers_in_car_start) {}

DataBase* DataBase::Instance() { return instance_; }

void DataBase::Awake() {
    instance_ = this;
    workers_golden.clear();
    BuildLevelKeys();
}

void DataBase::OnDestroy() {
    // Leaves the pointer alone when another object has taken over in its Awake.
    if (instance_ == this) instance_ = nullptr;
}

// Keys read "prodlvl_name_<p>_<LL>", the level always two digits.
void DataBase::BuildLevelKeys() {
    for (int p = 0; p < kProducers; ++p) {
        // Cleared first, so a second Awake rebuilds the lists instead of doubling them.
        lvlNames_prod[p].clear();
        lvlDesc_prod[p].clear();
        for (int level = 0; level < kLevelKeys; ++level) {
            // Producer 3 at level 7 gives the suffix "3_07"; producers count from 0 here.
            const std::string suffix =
                std::to_string(p) + "_" + (level < 10 ? "0" : "") + std::to_string(level);
            lvlNames_prod[p].push_back("prodlvl_name_" + suffix);
            lvlDesc_prod[p].push_back("prodlvl_desc_" + suffix);
        }
    }
}

void DataBase::Start() {
    const Services& services = Services::Get();
    if (services.analytics != nullptr) services.analytics->Initialize();
    // Cached here and not in Awake, where other components may not have registered their instances
    // yet. Each use checks for null, as a panel can be absent.
    d_con = D_Con::Instance();
    ui_Hud = UI_Hud::Instance();
    ui_panel_Prestige = UI_Panel_Prestige::Instance();
    ui_panel_Store = UI_Panel_Store::Instance();
    ui_panel_goldenWorkers = UI_Panel_GoldWorkers::Instance();
    if (services.application != nullptr) services.application->SetTargetFrameRate(60);
}

// The handlers must be registered before the save cycle's Start runs them, so this cannot wait for
// this object's own Start.
void DataBase::OnEnable() { Save_Load::SubscribeSaveHandlers(this); }

void DataBase::Update() {
    const std::vector<Touch>& touches = scene().input().touches;
    // A finger held down counts on each frame, and several fingers still give one call per frame.
    const bool touching = std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    if (touching) clickEvent.Invoke();
}

void DataBase::AddMoney(double _value) {
    money += _value;
    RefreshMoney();
    // Only a gain is passed to the prestige panel; RemoveMoney just refreshes the display.
    if (UI_Panel_Prestige* panel = ui_panel_Prestige.Get()) panel->AddMoneyEvent();
}

void DataBase::RemoveMoney(double _value) {
    money -= _value;
    RefreshMoney();
}

void DataBase::AddGems(double _value) {
    gems += _value;
    RefreshGems();
}

void DataBase::RemoveGems(double _value) {
    gems -= _value;
    RefreshGems();
}

void DataBase::RefreshMoney() {
    if (UI_Hud* hud = ui_Hud.Get()) hud->UpdateMoneyText();
}

void DataBase::RefreshGems() {
    if (UI_Hud* hud = ui_Hud.Get()) hud->UpdateGemsText();
    // The store's offers depend on the gem balance, so they are checked again after each change.
    if (UI_Panel_Store* store = ui_panel_Store.Get()) store->CheckIfEnoughCoins();
}

void DataBase::Save() {
    // A plain marker, written with each save; Load does not read it.
    Save_Load::SaveInt("save", 1);
    Save_Load::SaveFloat("DB0", multiple_workers_in_car);
    Save_Load::SaveDouble("DB1", money);
    Save_Load::SaveDouble("DB2", gems);
    Save_Load::SaveFloat("DB3", speed_workers);
    Save_Load::SaveInt("DB4", sessionNr);
}

void DataBase::Load() {
    multiple_workers_in_car = Save_Load::LoadFloat("DB0", 0.02f);
    money = Save_Load::LoadDouble("DB1", 0.0);
    // Gems are cut to a whole number here, so 12.7 loads as 12; Load_New takes them as stored.
    gems = std::trunc(Save_Load::LoadDouble("DB2", 0.0));
    speed_workers = Save_Load::LoadFloat("DB3", 1.4f);
    // Each load counts as a new session. The first load gives 1, and the saturated sum stays at
    // the largest int instead of overflowing.
    sessionNr = SaturatedAdd(Save_Load::LoadInt("DB4", 0), 1);
}

void DataBase::ResetSaveOnPrestige() {
    // With the keys gone, the next Load falls back to 0.02 workers per car and no money. Gems,
    // speed and the session number keep their keys and survive the prestige.
    Save_Load::Delete("DB0");
    Save_Load::Delete("DB1");
}

// The record is reached through D_Con's accessor: these handlers run from the
// save cycle's Start, before this object's own Start has cached anything.
void DataBase::Save_New() {
    D_Con* holder = D_Con::Instance();
    if (holder == nullptr) return;
    // Only the record in memory changes here; D_Con's Save is what writes it to the store.
    Dt& r = holder->data;
    r.save = 1;
    r.multiple_workers_in_car = multiple_workers_in_car;
    r.money = money;
    r.gems = gems;
    r.speed_workers = speed_workers;
    r.sessionNr = sessionNr;
    r.rateCancelled = rateCanceled;
    r.rated = rated;
    r.restArea_lvl = restArea_lvl;
    r.restArea_machines = restArea_machines;
    r.restArea_queueLvl = restArea_queueLvl;
    r.goldWorkers_buyed = goldWorkers_buyed;
    r.goldWorkers_specialization = goldWorkers_specialization;
    r.goldWorkers_lvl = goldWorkers_lvl;
}

namespace {

// Element by element, as many as both lists hold: a shorter stored list
// leaves the rest as configured.
void CopyInto(const IntList& stored, std::vector<int>& target) {
    // A list missing from the record leaves the target's current values in place.
    if (!stored) return;
    const std::size_t n = std::min(stored->size(), target.size());
    std::copy_n(stored->begin(), n, target.begin());
}

void ResetEntries(IntList& list, std::size_t count, int value) {
    if (!list) return;
    // The smaller of the two sizes bounds the fill: a count of 5 on a stored list of 3 resets
    // three entries and does not lengthen the list.
    std::fill_n(list->begin(), std::min(count, list->size()), value);
}

}  // namespace

void DataBase::Load_New() {
    D_Con* holder = D_Con::Instance();
    if (holder == nullptr) return;
    const Dt& r = holder->data;
    multiple_workers_in_car = r.multiple_workers_in_car;
    money = r.money;
    gems = r.gems;
    speed_workers = r.speed_workers;
    sessionNr = r.sessionNr;
    rateCanceled = r.rateCancelled;
    rated = r.rated;
    CopyInto(r.restArea_lvl, restArea_lvl);
    CopyInto(r.restArea_machines, restArea_machines);
    CopyInto(r.restArea_queueLvl, restArea_queueLvl);
    LoadGoldenWorkers(r);
    // Counted after the copy, so the record keeps the old number until Save_New stores the new
    // one.
    sessionNr = SaturatedAdd(sessionNr, 1);
}

void DataBase::LoadGoldenWorkers(const Dt& r) {
    // The bought count is accepted only together with the specialization list; without that list
    // both keep their current values.
    if (r.goldWorkers_specialization) {
        // A count outside 0..9 (a damaged save) would spawn past the lists.
        goldWorkers_buyed = std::clamp(r.goldWorkers_buyed, 0, kProducers);
        CopyInto(r.goldWorkers_specialization, goldWorkers_specialization);
    }
    // Workers are spawned only when their levels are stored too, and the levels are copied before
    // the spawn so that they are in place by then.
    if (!r.goldWorkers_lvl) return;
    CopyInto(r.goldWorkers_lvl, goldWorkers_lvl);
    // Nothing to do when none were bought or when at least that many have been spawned already.
    if (goldWorkers_buyed < 1 || spawnedGoldenWorkers >= goldWorkers_buyed) return;
    if (F_Transporter* transporter = F_Transporter::Instance())
        transporter->SpawnWorkersOnLoad_Gold(goldWorkers_buyed);
    if (UI_Panel_GoldWorkers* panel = UI_Panel_GoldWorkers::Instance())
        panel->InstantiateCardsOnStart(goldWorkers_buyed);
}

void DataBase::ResetSaveOnPrestige_New() {
    D_Con* holder = D_Con::Instance();
    if (holder == nullptr) return;
    // Run this after the last Save_New before the reload: the live fields are untouched, and
    // another Save_New would copy the old values back over the reset ones.
    Dt& r = holder->data;
    r.multiple_workers_in_car = 0.02f;
    r.money = 0.0;
    ResetEntries(r.restArea_lvl, restArea_lvl.size(), 1);
    ResetEntries(r.restArea_machines, restArea_machines.size(), 0);
    ResetEntries(r.restArea_queueLvl, restArea_queueLvl.size(), 1);
    // Golden workers lose their specialization but stay bought and keep their levels, as those two
    // fields are not reset here.
    ResetEntries(r.goldWorkers_specialization, goldWorkers_specialization.size(), 0);
}

}  // namespace tw
