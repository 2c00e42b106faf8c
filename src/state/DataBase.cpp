#include "state/DataBase.h"

#include <algorithm>
#include <utility>

#include "boosts/UI_Panel_Store.h"
#include "platform/input/InputState.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "platform/services/Services.h"
#include "ui/UI_Hud.h"
#include "ui/UI_Panel_GoldWorkers.h"
#include "ui/UI_Panel_Prestige.h"

namespace tw {

DataBase* DataBase::instance_ = nullptr;
Delegate DataBase::clickEvent;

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
    if (instance_ == this) instance_ = nullptr;
}

// Keys read "prodlvl_name_<p>_<LL>", the level always two digits.
void DataBase::BuildLevelKeys() {
    for (int p = 0; p < kProducers; ++p) {
        lvlNames_prod[p].clear();
        lvlDesc_prod[p].clear();
        for (int level = 0; level < kLevelKeys; ++level) {
            const std::string suffix = std::to_string(p) + "_" + (level < 10 ? "0" : "") +
                                       std::to_string(level);
            lvlNames_prod[p].push_back("prodlvl_name_" + suffix);
            lvlDesc_prod[p].push_back("prodlvl_desc_" + suffix);
        }
    }
}

void DataBase::Start() {
    const Services& services = Services::Get();
    if (services.analytics != nullptr) services.analytics->Initialize();
    ui_Hud = UI_Hud::Instance();
    ui_panel_Prestige = UI_Panel_Prestige::Instance();
    ui_panel_Store = UI_Panel_Store::Instance();
    ui_panel_goldenWorkers = UI_Panel_GoldWorkers::Instance();
    if (services.application != nullptr) services.application->SetTargetFrameRate(60);
}

void DataBase::Update() {
    const std::vector<Touch>& touches = scene().input().touches;
    const bool touching = std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    if (touching) clickEvent.Invoke();
}

void DataBase::AddMoney(double _value) {
    money += _value;
    RefreshMoney();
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
    if (UI_Panel_Store* store = ui_panel_Store.Get()) store->CheckIfEnoughCoins();
}

}  // namespace tw
