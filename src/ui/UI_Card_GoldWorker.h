#pragma once
// One owned golden worker: its level (0..10), its speed bonuses now and at
// the next level, the producer it works at (chosen in its dropdown) and the
// upgrade button, which takes gems.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class AudioSource;
class DataBase;
class UI_Dropdown;
class UiButton;
class UiLabel;

class UI_Card_GoldWorker : public Component {
public:
    static constexpr int kMaxLvl = 10;
    static constexpr int kBonusPerLvl = 5;  // percent of walking and work speed
    static constexpr float kUpgradeLabel = 37.0f, kUpgradeLabelAtMax = 66.0f;  // down the button

    Ref<DataBase> dataBase;
    int idx = 0;
    int specialization = 0;
    int price = 0;
    int lvl = 0;
    Ref<UiLabel> text_title;  // "Golden worker" and its number
    Ref<UiLabel> text_level, text_specialization_value, text_wSpeed_value, text_wSpeed_valueBoost,
        text_pSpeed_value, text_pSpeed_valueBoost, text_price, text_upgrade;
    Ref<UiButton> button_upgrade;
    Ref<AudioSource> audioSource_button;
    Ref<UI_Dropdown> dropdown;

    void SetCard(int _idx);
    void CheckButton();
    void Upgrade();
    // The localisation key of a producer's name; "" for no producer.
    static std::string SpecializationKey(int producer);
    static int PriceOf(int level) { return 10 * level + 10; }

    void Start() override;

private:
    void PlaceUpgradeLabel(float down);
};

}  // namespace tw
