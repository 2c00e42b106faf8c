/*
 * Sells parking and booth levels and keeps the panel's texts, sliders and buttons in step with the
 * Parking_Controller. SetPanel fills everything and starts a timed loop that ClosePanel stops; the
 * loop repeats only the cheap part, the buttons and the car count. Each purchase takes the money,
 * raises the level and then refreshes, and may move the tutorial on. Booster changes arrive by
 * event while the panel is enabled.
 */
#include "ui/UI_Panel_Parking.h"

#include "boosts/UI_Panel_Booster.h"
#include "boosts/UI_Panel_Parking_Boosters.h"
#include "factory/F_Office.h"
#include "factory/FloorBoosts.h"
#include "parking/Parking_Controller.h"
#include "services/SystemAchivements.h"
#include "state/DataBase.h"
#include "ui/PanelEffects.h"
#include "ui/PanelTexts.h"
#include "ui/UI_Hud.h"
#include "ui/UI_Panel_Message.h"

namespace tw {

namespace {

constexpr int kTutorialParkingStep = 18;
constexpr int kTutorialBoothStep = 21;

}  // namespace

void UI_Panel_Parking::Start() { FetchReferences(); }

void UI_Panel_Parking::OnEnable() {
    // A booster can change the prices, so the texts go first: RefreshTexts updates the prices that
    // RefreshButtons then compares with the money.
    UI_Panel_Booster::SetBoosterPanelEvent.Subscribe(this, [this] {
        RefreshTexts();
        RefreshButtons();
    });
}

void UI_Panel_Parking::OnDisable() { UI_Panel_Booster::SetBoosterPanelEvent.Unsubscribe(this); }

void UI_Panel_Parking::FetchReferences() {
    // Only empty references are looked up, so the call can be repeated, and an instance that did
    // not exist in Start is picked up when the panel opens.
    if (!dataBase) dataBase = DataBase::Instance();
    if (!parking_Controller) parking_Controller = Parking_Controller::Instance();
    if (!ui_panel_tutorial) ui_panel_tutorial = UI_Panel_Tutorial::Instance();
}

void UI_Panel_Parking::SetPanel() {
    FetchReferences();
    if (UI_Hud* hud = UI_Hud::Instance()) hud->UpdateGemsText();
    RefreshTexts();
    RefreshButtons();
    if (UI_Panel_Parking_Boosters* boosters = ui_panel_boosters.Get()) boosters->SetPanel();
    // SetPanel may run again while the panel is open; the check keeps a second loop from starting
    // beside the first.
    if (!IsRunning(refresh_)) refresh_ = StartRoutine(RefreshButtonsRoutine());
}

void UI_Panel_Parking::ClosePanel() { StopRoutine(refresh_); }

Routine UI_Panel_Parking::RefreshButtonsRoutine() {
    while (true) {
        // The wait comes first because SetPanel has just refreshed everything.
        co_await Wait(kRefresh);
        RefreshButtons();
        // The lot fills and empties while the panel shows it.
        if (const Parking_Controller* lot = parking_Controller.Get())
            SetText(text_occupied, std::to_string(lot->nrOfCars));
    }
}

void UI_Panel_Parking::RefreshButtons() {
    const Parking_Controller* lot = parking_Controller.Get();
    const DataBase* db = dataBase.Get();
    if (lot == nullptr || db == nullptr) return;
    // The first argument marks the maximum level, the second whether the money covers the price; a
    // balance equal to the price is enough.
    PurchaseButton{button_upgrade, checkmark_parking, text_upgrade, text_upgrade_price}.Show(
        lot->lvl >= kMaxLvl, db->money >= lot->upgradePrice);
    PurchaseButton{button_upgradeBooth, checkmark_booth, text_booth_upgrade,
                   text_booth_upgrade_price}
        .Show(lot->boothLvl >= kMaxBoothLvl, db->money >= lot->boothUpgradePrice);
}

void UI_Panel_Parking::RefreshTexts() {
    Parking_Controller* lot = parking_Controller.Get();
    if (lot == nullptr) return;
    // Must come before the price labels below, which read the lot's stored prices.
    lot->UpdateUpgradePrice();
    SetText(text_lvl, LevelText(lot->lvl));
    SetText(text_boothLvl, LevelText(lot->boothLvl));
    SetText(text_spaces, std::to_string(lot->nrOfAllSpaces));
    SetText(text_occupied, std::to_string(lot->nrOfCars));
    SetText(text_carsEntry, PerMinuteText(lot->carsPerMinute, 1));
    SetText(text_boothBonus, PerMinuteText(lot->carsPerMinute, 1));
    SetText(text_upgrade_price, MoneyText(lot->upgradePrice));
    SetText(text_booth_upgrade_price, MoneyText(lot->boothUpgradePrice));
    SetSliderValue(slider_lvl, static_cast<float>(lot->lvl));
    SetSliderValue(slider_boothLvl, static_cast<float>(lot->boothLvl));
}

void UI_Panel_Parking::UpgradeParking() {
    Parking_Controller* lot = parking_Controller.Get();
    DataBase* db = dataBase.Get();
    if (lot == nullptr || db == nullptr) return;
    const F_Office* office = F_Office::Instance();
    // Index 1 is the second producer; a missing office counts as not built.
    const bool secondProducer = office != nullptr && office->buildedProducers.at(1) != 0;
    // With one producer, level 4 can still be raised, while at level 5 the warning appears and no
    // money is taken. Once the second producer is built this limit no longer applies.
    if (secondProducer || lot->lvl < kLvlWithOneProducer) {
        // The current price is paid before the level rises, since the refresh below replaces it
        // with the price of the next level.
        db->RemoveMoney(lot->upgradePrice);
        lot->UpgradeParking();
        RefreshTexts();
        RefreshButtons();
        PlayPurchase(audioSource_button);
        // Only a completed purchase during this tutorial step advances it; the warning branch does
        // not.
        if (TutorialStartStep() == kTutorialParkingStep) IncrementTutorialStepStart();
    } else if (UI_Panel_Message* message = UI_Panel_Message::Instance()) {
        message->ShowMessage(Translated("message_warning"), Translated("message_parking"), true);
    }
    SystemAchivements* achievements = SystemAchivements::Instance();
    // The level is read after the purchase, so the upgrade that reaches kAchievementLvl reports at
    // once.
    if (lot->lvl >= kAchievementLvl && achievements != nullptr)
        achievements->CheckParkingAchievement(0);
}

void UI_Panel_Parking::UpgradeBooth() {
    Parking_Controller* lot = parking_Controller.Get();
    DataBase* db = dataBase.Get();
    if (lot == nullptr || db == nullptr) return;
    // As in UpgradeParking, the old price is paid before RefreshTexts works out the next one.
    db->RemoveMoney(lot->boothUpgradePrice);
    lot->UpgradeParkingBooth();
    RefreshTexts();
    RefreshButtons();
    PlayPurchase(audioSource_button);
    if (TutorialStartStep() == kTutorialBoothStep) IncrementTutorialStepStart();
}

}  // namespace tw
