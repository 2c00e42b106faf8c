/*
 * Fills a card from the booth that `kind` and `idx` select, then keeps its queue and button
 * current with a polling routine. SetCard is the entry point: it computes the price, draws the
 * card and starts the routine. Upgrade pays that stored price, raises the level and goes through
 * SetCard again. Booth() reads `dataBase` without fetching it, so Db() has to run first.
 */
#include "ui/UI_Card_Booth.h"

#include <cmath>
#include <cstdio>

#include "factory/F_Booth.h"
#include "factory/FloorBoosts.h"
#include "state/DataBase.h"
#include "ui/PanelTexts.h"

namespace tw {

DataBase* UI_Card_Booth::Db() {
    if (!dataBase) dataBase = DataBase::Instance();
    return dataBase.Get();
}

F_Booth* UI_Card_Booth::Booth() const {
    const DataBase* db = dataBase.Get();
    return db != nullptr && kind != nullptr ? kind->booth(*db, idx) : nullptr;
}

void UI_Card_Booth::OnEnable() {
    if (closeEvent != nullptr) closeEvent->Subscribe(this, [this] { StopRefresh(); });
}

void UI_Card_Booth::OnDisable() {
    if (closeEvent != nullptr) closeEvent->Unsubscribe(this);
    StopRefresh();
}

void UI_Card_Booth::SetCard(int _idx) {
    idx = _idx;
    const DataBase* db = Db();
    const F_Booth* booth = Booth();
    if (db == nullptr || booth == nullptr) return;
    const std::size_t b = static_cast<std::size_t>(idx);
    SetText(text_lvl, LevelText(booth->speedLvl));
    SetText(text_idx, std::to_string(idx + 1));
    // Exponential price: a base of 100 and a coefficient of 1.5 at speed level 2 give 100 * 1.5^2
    // = 225.
    upgradePrice = (db->*kind->priceConst).at(b) *
                   std::pow(static_cast<double>((db->*kind->priceCoef).at(b)), booth->speedLvl);
    SetText(text_UpgradePrice, MoneyText(upgradePrice));
    ShowQueue();
    char rate[48];
    std::snprintf(rate, sizeof rate, "%.7g/min", static_cast<double>(booth->workers_min));
    SetText(text_workersIncoming, rate);
    ShowButton();
    // Upgrade comes back through SetCard while the routine is running; the flag keeps a second one
    // from starting. StopRefresh clears it, so the next SetCard can start again.
    if (!refreshing) {
        refreshing = true;
        refresh_ = StartRoutine(Refresh());
    }
}

void UI_Card_Booth::StopRefresh() {
    StopRoutine(refresh_);
    refreshing = false;
}

Routine UI_Card_Booth::Refresh() {
    while (true) {
        co_await Wait(kRefresh);
        ShowQueue();
        ShowButton();
    }
}

void UI_Card_Booth::ShowQueue() {
    const F_Booth* booth = Booth();
    if (booth == nullptr) return;
    workersInQueue = static_cast<int>(booth->workersInLine.size());
    SetText(text_WorkersInQueue, std::to_string(workersInQueue));
    if (UiImage* image = img_workersInQueue.Get()) {
        // Queues of 0 to 2 are normal, 3 to 5 yellow, 6 and more red.
        image->color = workersInQueue >= kRedQueue      ? color_red
                       : workersInQueue >= kYellowQueue ? color_yellow
                                                        : color_normal;
    }
}

void UI_Card_Booth::ShowButton() {
    const F_Booth* booth = Booth();
    const DataBase* db = dataBase.Get();
    if (booth == nullptr || db == nullptr) return;
    // Level 50 is the first to count as maxed, since 50 > 49.
    PurchaseButton{button_upgrade, checkmark_upgrade, text_upgrade, text_UpgradePrice}.Show(
        booth->speedLvl > kMaxLvl - 1, db->money >= upgradePrice);
}

void UI_Card_Booth::Upgrade() {
    DataBase* db = Db();
    F_Booth* booth = Booth();
    if (db == nullptr || booth == nullptr) return;
    // Pay before SetCard, which overwrites upgradePrice with the price of the following level.
    db->RemoveMoney(upgradePrice);
    booth->speedLvl += 1;
    booth->UpdateWorkersPerMin();
    SetCard(idx);
    if (onUpgraded) onUpgraded();
    // Counts upgrades of this card made during the kind's tutorial step; starting from 0, the
    // fifth one moves the tutorial on.
    if (TutorialStartStep() == kind->tutorialStep) {
        tutorialInt += 1;
        if (tutorialInt > 4) IncrementTutorialStepStart();
    }
}

void UI_Card_Booth::PlayButtonSound() {
    const DataBase* db = Db();
    if (AudioSource* sound = audioSource_button.Get(); sound != nullptr && db != nullptr)
        sound->PlayOneShot(db->aclip_button);
}

}  // namespace tw
