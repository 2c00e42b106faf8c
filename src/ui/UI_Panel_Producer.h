#pragma once
// The panel of one producer: its level, value and output, and the purchase of
// its next level, next line and next speed level; arrows step to the
// neighbouring built producers. Buttons are enabled while the balance covers
// the price (rechecked every 0.5 s while the panel is open and after each
// purchase); at a maximum the card shows its check mark instead of a price.
// Its booster cards redraw it when a booster is bought (SetBoosterPanelEvent).
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "ui/UI_Panel.h"

namespace tw {

class AudioSource;
class DataBase;
class F_Producer;
class ParticleEffect;
class UI_Panel_Producer_Boosters;
class UI_Panel_Tutorial;
class UiButton;
class UiImage;
class UiLabel;
class UiSlider;

class UI_Panel_Producer : public UI_Panel<UI_Panel_Producer> {
public:
    static constexpr float kButtonRefresh = 0.5f;
    static constexpr int kTutorialStep = 15;  // the tutorial waits for level purchases
    static constexpr int kTutorialPurchases = 5;
    static constexpr int kSpeedSteps = 100;
    static constexpr int kLastIcon = 19;

    Ref<DataBase> dataBase;
    Ref<UI_Panel_Producer_Boosters> ui_panel_boosters;  // the producer's booster cards
    Ref<UI_Panel_Tutorial> ui_panel_tutorial;
    int idx = 0;  // which one it shows
    int tutorialInt = 0;
    Ref<GameObject> checkmark_lvl, checkmark_robots, checkmark_speed;
    Ref<GameObject> panel_info;
    Ref<UiButton> button_upgradeLvl, button_buyRobot, button_upgradeSpeed;
    Ref<UiButton> button_nextP, button_previousP;
    Ref<UiLabel> text_c0_Header, text_c0_levelName, text_c0_levelDescription, text_c0_levelValue,
        text_c0_levelNext, text_c0_nextLevelBonus, text_c0_carPrice, text_c0_carsPerMin,
        text_c0_nrOfRobots;
    Ref<UiLabel> text_c1_upgradeHeader, text_c1_button_upgradePrice, text_c1_button_upgrade;
    Ref<UiLabel> text_c2_robotPrice, text_c2_buy;
    Ref<UiLabel> text_c3_button_upgradePrice, text_c3_button_upgrade, text_c3_level,
        text_c3_speedBonus;
    Ref<UiImage> img_lvlIcon;
    Ref<UiSlider> slider_lvl, slider_speed_lvl;
    Ref<ParticleEffect> particle_icon, particle_carValue, particle_production, particle_lines;
    int previousIconNr = 0;
    bool infoPanelOpened = false;
    Ref<AudioSource> audioSource_database;

    void SetPanel(int _idx);
    void ClosePanel();

    void Upgrade();
    void BuyNewRobot();
    void UpgradeSpeed();
    void NextProducer();
    void PreviousProducer();
    void ShowInfoPanel();
    void ButtonsActive();

    // Share of the way from the last level milestone to the next; 1 at the top level.
    static float LevelProgress(const F_Producer& p);
    // The value factor the next main level brings; 1 from main level 20 on.
    static double NextLevelBonus(const DataBase& db, const F_Producer& p);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    F_Producer* Producer() const;
    DataBase* Db();
    void StatisticsTexts();
    void LevelTexts();
    void Sliders();
    void LevelIcon();
    void ShowEffects(bool shown);
    void HideInfoPanel();
    void PlaySound(const std::string& clip);
    // A line or speed purchase: the price taken, the producer's operation, then the
    // sound, texts, buttons, sliders and its effect.
    void Buy(double F_Producer::*price, void (F_Producer::*purchase)(),
             const Ref<ParticleEffect>& effect);
    void StartButtonRefresh();
    Routine RefreshButtons();

    RoutineHandle buttonRefresh_{};
    bool buttonRefreshRunning_ = false;
};

}  // namespace tw
