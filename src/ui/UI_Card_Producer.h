#pragma once
// One office card: a producer's title, description and price, and its build
// button, enabled while the balance covers the price and the producer before
// it is built. Building shows the producer, grows the hall and moves the seller
// to the new end of the line. While the panel is open the card rechecks its
// button every second.
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class AudioSource;
class DataBase;
class F_Office;
class MapController;
class UI_Panel_Office;
class UiButton;
class UiLabel;

class UI_Card_Producer : public Component {
public:
    static constexpr float kRefresh = 1.0f;

    Ref<DataBase> dataBase;
    Ref<F_Office> f_Office;
    Ref<UI_Panel_Office> panel_Office;
    Ref<MapController> mapController;
    Ref<UiLabel> text_price, text_buy, text_header, text_description;
    Ref<UiButton> button_buy;
    Ref<GameObject> img_checkmark;
    double price = 0.0;
    int idx = 0;
    bool refreshRunning = false;
    int builded = 0;
    Ref<AudioSource> audioSource_button;

    void SetCard();
    void Build();
    void PlayButtonSound();
    void CheckBuyButton();
    void StopRefresh();

    // "Producer_Build:" with the prestige level and the producer as two digits each.
    static std::string BuildEventName(int prestigeLvl, int idx);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FetchReferences();
    Routine RefreshBuyButton();

    RoutineHandle refresh_{};
};

}  // namespace tw
