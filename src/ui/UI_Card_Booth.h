#pragma once
// One bought booth's card: its number, speed level, queue (tinted by its
// length), rate and the price of its next speed level, up to level 50. While
// its panel is open the queue and the button follow the floor and the money
// every 0.5 s; the panel's close notification stops that.
#include <functional>

#include "platform/anim/AudioSource.h"
#include "platform/core/Delegate.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"
#include "ui/BoothPanelKind.h"
#include "ui/PurchaseButton.h"

namespace tw {

class DataBase;
class UI_Panel_Tutorial;

class UI_Card_Booth : public Component {
public:
    static constexpr int kMaxLvl = 50;
    static constexpr int kYellowQueue = 3;
    static constexpr int kRedQueue = 6;
    static constexpr float kRefresh = 0.5f;

    Ref<DataBase> dataBase;
    Ref<UI_Panel_Tutorial> ui_panel_tutorial;
    Ref<GameObject> checkmark_upgrade;
    Ref<UiLabel> text_lvl, text_idx, text_UpgradePrice, text_upgrade, text_WorkersInQueue,
        text_workersIncoming;
    Ref<UiButton> button_upgrade;
    int idx = 0;
    int workersInQueue = 0;
    double upgradePrice = 0.0;
    bool refreshing = false;
    Ref<UiImage> img_workersInQueue;
    Vec4 color_normal{0.24f, 0.35f, 0.54f, 1.0f};
    Vec4 color_yellow{0.95f, 0.76f, 0.19f, 1.0f};
    Vec4 color_red{0.88f, 0.31f, 0.29f, 1.0f};
    int tutorialInt = 0;
    Ref<AudioSource> audioSource_button;

    // Set by the panel that holds the card.
    const BoothPanelKind* kind = nullptr;
    Delegate* closeEvent = nullptr;
    std::function<void()> onUpgraded;

    void SetCard(int _idx);
    void Upgrade();
    void PlayButtonSound();
    void StopRefresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Refresh();
    void ShowQueue();
    void ShowButton();
    F_Booth* Booth() const;
    DataBase* Db();

    RoutineHandle refresh_;
};

}  // namespace tw
