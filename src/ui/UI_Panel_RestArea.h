#pragma once
// The panel of one rest area: its level (shorter rests, up to 100), its
// vending machines (up to four) and its queue level (longer queues, up to 8),
// with buttons to the neighbouring areas the hall has reached. Prices grow by
// level from the economy tables; a machine costs ten times as much in each
// further area. The buttons follow the money every 0.5 s while it is open.
#include "platform/anim/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiSlider.h"
#include "ui/PurchaseButton.h"
#include "ui/UI_Panel.h"

namespace tw {

class DataBase;
class F_RestArea_0;

class UI_Panel_RestArea : public UI_Panel<UI_Panel_RestArea> {
public:
    static constexpr int kMaxLvl = 100;
    static constexpr int kMaxMachines = 4;
    static constexpr int kMaxQueueLvl = 8;
    static constexpr int kAreas = 4;
    static constexpr float kRefresh = 0.5f;

    Ref<DataBase> dataBase;
    int idx = 0;  // the area shown, 0..3
    Ref<UiLabel> text_c0_level, text_c0_maxLevel, text_c0_vMachines, text_c0_maxQueue;
    Ref<UiLabel> text_c0_duration, text_c1_price, text_c1_upgrade, text_c2_price, text_c2_buy;
    Ref<UiLabel> text_c3_price, text_c3_upgrade, text_c3_level, text_c3_maxLevel;
    Ref<UiLabel> text_areaName;  // which area the panel shows
    Ref<UiSlider> slider_lvl, slider_lvl_queue;
    Ref<UiButton> button_upgrade_lvl, button_buy, button_upgrade_queue, button_nextP,
        button_previousP;
    Ref<GameObject> checkmark_lvl, checkmark_machines, checkmark_queue;
    Ref<AudioSource> audioSource_button;  // plays the purchase sound
    double upgradePrice = 0.0;
    double queueUpgradePrice = 0.0;
    double vendingPrice = 0.0;

    void SetPanel(int _idx);
    void ClosePanel();
    void NextProducer() { SetPanel(idx + 1); }
    void PreviousProducer() { SetPanel(idx - 1); }
    void UpgradeLvl();
    void BuyNewMachine();
    void UpgradeQueue();

    // The price of the next machine of an area that has `machines` of them.
    static double VendingPrice(const DataBase& db, int area, int machines);

private:
    Routine RefreshButtonsRoutine();
    void ComputeLvlPrice();
    void ComputeQueuePrice();
    void ComputeVendingPrice();
    void RefreshButtons();
    void RefreshStats();
    void RefreshSliders();
    void RefreshLevelTexts();
    void ShowNeighbours();
    F_RestArea_0* Area() const;
    DataBase* Db();

    RoutineHandle refresh_;
};

}  // namespace tw
