#pragma once
// The parking panel: sells parking levels (six more places each, up to 20)
// and entry-booth levels (more cars a minute, up to 50), and shows the two
// parking booster cards (a bought one lowers the lot's price). Its buttons follow the money every
// 0.5 s while it is open. Before the second producer is built the lot stops at level 5 and a
// warning explains why.
#include "platform/anim/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiSlider.h"
#include "ui/PurchaseButton.h"
#include "ui/UI_Panel.h"

namespace tw {

class DataBase;
class Parking_Controller;
class UI_Panel_Parking_Boosters;
class UI_Panel_Tutorial;

class UI_Panel_Parking : public UI_Panel<UI_Panel_Parking> {
public:
    static constexpr int kMaxLvl = 20;
    static constexpr int kMaxBoothLvl = 50;
    static constexpr int kLvlWithOneProducer = 5;  // no further level before producer 1
    static constexpr int kAchievementLvl = 20;     // upgrades tried from here report one
    static constexpr float kRefresh = 0.5f;

    Ref<DataBase> dataBase;
    Ref<Parking_Controller> parking_Controller;
    Ref<UI_Panel_Parking_Boosters> ui_panel_boosters;  // the two parking booster cards
    Ref<UI_Panel_Tutorial> ui_panel_tutorial;
    Ref<GameObject> checkmark_parking, checkmark_booth;
    Ref<UiButton> button_upgrade, button_upgradeBooth;
    Ref<UiLabel> text_spaces, text_occupied, text_carsEntry, text_lvl, text_boothLvl;
    Ref<UiLabel> text_upgrade_price, text_upgrade, text_booth_upgrade_price, text_booth_upgrade;
    Ref<UiLabel> text_boothBonus;
    Ref<UiSlider> slider_lvl, slider_boothLvl;
    Ref<AudioSource> audioSource_button;  // plays the purchase sound

    void SetPanel();
    void ClosePanel();
    void UpgradeParking();
    void UpgradeBooth();
    void RefreshButtons();
    void RefreshTexts();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine RefreshButtonsRoutine();
    void FetchReferences();

    RoutineHandle refresh_;
};

}  // namespace tw
