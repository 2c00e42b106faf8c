/*
 * Shows one rest area's levels and prices and spends money on them. SetPanel picks the area and
 * computes the three prices before anything draws them, then keeps a routine running that
 * re-evaluates the buttons as the money changes. A purchase takes the price held in the field,
 * lets the F_RestArea_0 do the upgrade, then recomputes that price and redraws. Because the prices
 * are held in fields, the labels, the button checks and the payment work from the same figure.
 */
#include "ui/UI_Panel_RestArea.h"

#include <cmath>
#include <cstdio>

#include "factory/F_Office.h"
#include "factory/F_RestArea_0.h"
#include "state/DataBase.h"
#include "ui/PanelEffects.h"
#include "ui/PanelTexts.h"

namespace tw {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

void SetShown(const Ref<UiButton>& button, bool shown) {
    if (UiButton* b = button.Get()) b->gameObject().SetActive(shown);
}

std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fs", static_cast<double>(seconds));
    return text;
}

}  // namespace

// Finds the DataBase on first use and keeps it. The compute and refresh methods read dataBase
// directly, so SetPanel and the purchases call this before them.
DataBase* UI_Panel_RestArea::Db() {
    if (!dataBase) dataBase = DataBase::Instance();
    return dataBase.Get();
}

// Gives null for an index outside rest_areas. It doesn't fetch the DataBase itself, so a purchase
// calls Db() first.
F_RestArea_0* UI_Panel_RestArea::Area() const {
    const DataBase* db = dataBase.Get();
    if (db == nullptr || idx < 0 || At(idx) >= db->rest_areas.size()) return nullptr;
    return db->rest_areas[At(idx)].Get();
}

// The table is indexed by the machines already owned: with an entry of 50 for that count, area 0
// pays 50 and area 2 pays 50 * 10^2 = 5000. A count outside the table makes at() throw.
double UI_Panel_RestArea::VendingPrice(const DataBase& db, int area, int machines) {
    return db.restArea_vendingPrice.at(At(machines)) * std::pow(10.0, area);
}

// An index out of range leaves the panel as it is, so NextProducer at area 3 (index 4) and
// PreviousProducer at area 0 (index -1) do nothing.
void UI_Panel_RestArea::SetPanel(int _idx) {
    if (Db() == nullptr || _idx < 0 || _idx >= kAreas) return;
    idx = _idx;
    // The three prices come before the refreshes, which print them and compare them with the
    // money.
    ComputeLvlPrice();
    ComputeQueuePrice();
    ComputeVendingPrice();
    RefreshButtons();
    RefreshStats();
    RefreshSliders();
    RefreshLevelTexts();
    SetText(text_areaName, Translated("restarea_name") + " " + std::to_string(idx + 1));
    // SetPanel also runs when moving to a neighbour, so a running routine is kept instead of
    // starting a second one. It reads idx on each pass and thus follows the new area.
    if (!IsRunning(refresh_)) refresh_ = StartRoutine(RefreshButtonsRoutine());
}

void UI_Panel_RestArea::ClosePanel() { StopRoutine(refresh_); }

// Waits before the first refresh, since SetPanel has just done one.
Routine UI_Panel_RestArea::RefreshButtonsRoutine() {
    while (true) {
        co_await Wait(kRefresh);
        RefreshButtons();
    }
}

// Base times multiplier to the power of the level: base 100, multiplier 1.5 and level 2 give 100 *
// 2.25 = 225. It must run again after idx or the level changes.
void UI_Panel_RestArea::ComputeLvlPrice() {
    const DataBase& db = *dataBase;
    upgradePrice = db.restArea_price_base.at(At(idx)) *
                   std::pow(static_cast<double>(db.restArea_price_multiplier.at(At(idx))),
                            db.restArea_lvl.at(At(idx)));
}

void UI_Panel_RestArea::ComputeQueuePrice() {
    const DataBase& db = *dataBase;
    queueUpgradePrice = db.restArea_queuePrice_base.at(At(idx)) *
                        std::pow(static_cast<double>(db.restArea_queuePrice_multiplier.at(At(idx))),
                                 db.restArea_queueLvl.at(At(idx)));
}

// With every machine bought the price keeps its last value.
void UI_Panel_RestArea::ComputeVendingPrice() {
    const int machines = dataBase->restArea_machines.at(At(idx));
    if (machines < kMaxMachines) vendingPrice = VendingPrice(*dataBase, idx, machines);
}

void UI_Panel_RestArea::RefreshButtons() {
    const DataBase* db = dataBase.Get();
    if (db == nullptr) return;
    const int machines = db->restArea_machines.at(At(idx));
    const double money = db->money;
    // The first argument of Show tells whether the track is at its top, the second whether the
    // next step can be bought. Level and queue also need at least one machine in the area.
    PurchaseButton{button_upgrade_lvl, checkmark_lvl, text_c1_upgrade, text_c1_price}.Show(
        db->restArea_lvl.at(At(idx)) >= kMaxLvl, machines > 0 && money >= upgradePrice);
    PurchaseButton{button_buy, checkmark_machines, text_c2_buy, text_c2_price}.Show(
        machines >= kMaxMachines, money >= vendingPrice);
    PurchaseButton{button_upgrade_queue, checkmark_queue, text_c3_upgrade, text_c3_price}.Show(
        db->restArea_queueLvl.at(At(idx)) >= kMaxQueueLvl,
        machines > 0 && money >= queueUpgradePrice);
    ShowNeighbours();
}

// The next area shows once the hall has reached it.
void UI_Panel_RestArea::ShowNeighbours() {
    const F_Office* office = F_Office::Instance();
    // Without an office one producer is assumed.
    const int built = office != nullptr ? office->buildedProducersInt : 1;
    const bool next = idx < kAreas - 1 && built >= F_RestArea_0::ProducersNeeded(idx + 1);
    SetShown(button_nextP, next);
    SetShown(button_previousP, idx > 0);
}

void UI_Panel_RestArea::RefreshStats() {
    const DataBase& db = *dataBase;
    SetText(text_c0_vMachines, std::to_string(db.restArea_machines.at(At(idx))) + "/4");
    SetText(text_c0_maxQueue, std::to_string(db.restArea_queueLvl.at(At(idx))));
    const F_RestArea_0* area = Area();
    // The area's own processing time is preferred; without the object the time is worked out from
    // the stored level.
    const float processing = area != nullptr
                                 ? area->processing
                                 : F_RestArea_0::ProcessingFor(db.restArea_lvl.at(At(idx)));
    SetText(text_c0_duration, Seconds(processing));
    SetText(text_c1_price, MoneyText(upgradePrice));
    SetText(text_c2_price, MoneyText(vendingPrice));
    SetText(text_c3_price, MoneyText(queueUpgradePrice));
}

void UI_Panel_RestArea::RefreshSliders() {
    const DataBase& db = *dataBase;
    const int level = db.restArea_lvl.at(At(idx));
    // From level 100 on the slider's maximum is raised to the level before the value is set, so
    // the value isn't above its own range.
    if (UiSlider* slider = slider_lvl.Get(); slider != nullptr && level > kMaxLvl - 1)
        slider->SetMaxValue(static_cast<float>(level));
    SetSliderValue(slider_lvl, static_cast<float>(level));
    SetSliderValue(slider_lvl_queue, static_cast<float>(db.restArea_queueLvl.at(At(idx))));
}

void UI_Panel_RestArea::RefreshLevelTexts() {
    const DataBase& db = *dataBase;
    SetText(text_c0_level, LevelText(db.restArea_lvl.at(At(idx))));
    SetText(text_c0_maxLevel, MaxLevelText(kMaxLvl));
    SetText(text_c3_level, LevelText(db.restArea_queueLvl.at(At(idx))));
    SetText(text_c3_maxLevel, MaxLevelText(kMaxQueueLvl));
}

void UI_Panel_RestArea::UpgradeLvl() {
    DataBase* db = Db();
    F_RestArea_0* area = Area();
    // The level is tested before paying: 99 may still buy the step to 100, while 100 returns with
    // the money untouched.
    if (db == nullptr || area == nullptr || db->restArea_lvl.at(At(idx)) > kMaxLvl - 1) return;
    db->RemoveMoney(upgradePrice);
    area->UpgradeLvl();
    PlayPurchase(audioSource_button);
    // The new price must be known before RefreshStats prints it and RefreshButtons compares it
    // with the money left.
    ComputeLvlPrice();
    RefreshSliders();
    RefreshLevelTexts();
    RefreshStats();
    RefreshButtons();
}

void UI_Panel_RestArea::BuyNewMachine() {
    DataBase* db = Db();
    F_RestArea_0* area = Area();
    if (db == nullptr || area == nullptr) return;
    db->RemoveMoney(vendingPrice);
    area->AddVending();
    ComputeVendingPrice();
    RefreshStats();
    RefreshButtons();
    PlayPurchase(audioSource_button);
}

void UI_Panel_RestArea::UpgradeQueue() {
    DataBase* db = Db();
    F_RestArea_0* area = Area();
    if (db == nullptr || area == nullptr) return;
    db->RemoveMoney(queueUpgradePrice);
    area->UpgradeQueue();
    ComputeQueuePrice();
    RefreshLevelTexts();
    RefreshStats();
    RefreshButtons();
    RefreshSliders();
    PlayPurchase(audioSource_button);
}

}  // namespace tw
