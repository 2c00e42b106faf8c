/*
 * Runs a prestige from the raised level to the scene reload, and finishes it in the next scene's
 * Start. Prestige starts PrestigeRoutine, which changes level and money first and then has
 * Save_Load store and reset the run. After the reload, Save_Load's earlier Start has already
 * broadcast the load, so Start here sees the stored level and the startAfterPrestige flag.
 */
#include "state/PrestigeController.h"

#include <algorithm>
#include <cstdio>

#include "boosts/UI_Panel_Reward.h"
#include "factory/F_Office.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"
#include "ui/UI_Panel_Prestige_Reset.h"

namespace tw {

namespace {

// A reward on its panel would be lost with the reload: it is claimed first.
bool RewardWaiting() {
    const UI_Panel_Reward* reward = UI_Panel_Reward::Instance();
    return reward != nullptr && !reward->rewards.empty();
}

}  // namespace

void PrestigeController::OnEnable() { Save_Load::SubscribeSaveHandlers(this); }

void PrestigeController::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void PrestigeController::Start() {
    d_con = D_Con::Instance();
    database = DataBase::Instance();
    f_office = F_Office::Instance();
    ui_panel_prestige_reset = UI_Panel_Prestige_Reset::Instance();
    // Needs the panel reference fetched just above, and the loaded level.
    StartAfterPrestige();
    if (GameObject* button = button_goldenWorkers.Get()) button->SetActive(prestigeLvl > 0);
    CalculatePrestigeMultiplier();
}

void PrestigeController::StartAfterPrestige() {
    Save_Load* cycle = Save_Load::Instance();
    if (cycle == nullptr || !cycle->startAfterPrestige) return;
    if (UI_Panel_Prestige_Reset* panel = ui_panel_prestige_reset.Get())
        panel->HidePanel(prestigeLvl);
    // Cleared in both the cycle and its stored source, so the panel is hidden once per prestige.
    // With a record in use the change is only in memory until the next record save.
    cycle->startAfterPrestige = false;
    D_Con* holder = d_con.Get();
    if (holder != nullptr && holder->data.save == 1) {
        holder->data.startAfterPrestige = false;
    } else {
        Save_Load::SaveBool("PRS1", false);
    }
}

double PrestigeController::MultiplierOf(const std::vector<float>& factors, int level) {
    double product = 1.0;
    // A level past the table keeps the full product: factors 1, 2, 3 give 2 at level 1 and 6 at
    // level 9. An empty table or a negative level gives 1.
    const int last = std::min(level, static_cast<int>(factors.size()) - 1);
    for (int i = 0; i <= last; ++i)
        product *= static_cast<double>(factors[static_cast<std::size_t>(i)]);
    return product;
}

void PrestigeController::CalculatePrestigeMultiplier() {
    const DataBase* db = DataBase::Instance();
    prestigeMultiplier = db != nullptr ? MultiplierOf(db->prestige_multipliers, prestigeLvl) : 1.0;
}

std::string PrestigeController::EventName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "Prestige:%02d", level);
    return name;
}

bool PrestigeController::CanPrestige() const { return !reseting && !RewardWaiting(); }

void PrestigeController::Prestige() {
    if (!CanPrestige()) return;
    StartRoutine(PrestigeRoutine());
}

Routine PrestigeController::PrestigeRoutine() {
    // Blocks a second prestige and the ordinary record saves until the reload. Nothing here lowers
    // it again; the newly built component starts with false.
    reseting = true;
    prestigeLvl += 1;
    Save_Load* cycle = Save_Load::Instance();
    if (Analytics* analytics = Services::Get().analytics)
        analytics->DesignEvent(EventName(prestigeLvl), cycle != nullptr ? cycle->timePlayed : 0);
    if (UI_Panel_Prestige_Reset* panel = ui_panel_prestige_reset.Get())
        panel->ShowPanel(prestigeLvl);
    // Level and balance must change before the reset call below, because that call broadcasts the
    // save that stores them.
    if (DataBase* db = database.Get()) db->RemoveMoney(db->money);
    if (cycle != nullptr) {
        const D_Con* holder = d_con.Get();
        // Save is 1 once a record has been written; before that the run still lives in separate
        // keys.
        if (holder != nullptr && holder->data.save == 1) {
            cycle->ResetDataOnPrestige_New();
        } else {
            cycle->ResetDataOnPrestige();
        }
    }
    // The reset is already handed to the store by now, so the wait only delays the new scene.
    co_await Wait(kReloadDelay);
    scene().RequestLoad(scene().name());
}

void PrestigeController::Save() { Save_Load::SaveInt("PRS0", prestigeLvl); }

void PrestigeController::Load() { prestigeLvl = Save_Load::LoadInt("PRS0", 0); }

void PrestigeController::Save_New() {
    if (D_Con* holder = D_Con::Instance()) holder->data.prestigeLvl = prestigeLvl;
}

void PrestigeController::Load_New() {
    if (const D_Con* holder = D_Con::Instance()) prestigeLvl = holder->data.prestigeLvl;
}

}  // namespace tw
