#pragma once
// The small panel of one booster: its level and effect, the gem price of the
// next level, and for the parking boosters the videos that earn a free level.
// A booster is named by `type` ("producer" or "parking"), `subType` (income,
// discount, express) and, for a producer, `idx`. Closing the panel, and every
// level bought, tells SetBoosterPanelEvent's listeners (the booster cards, the
// producer and parking panels) to redraw.
//
// Producer boosters are bought with gems only: their videos would count
// toward nothing, so the panel offers no video for them.
#include <string>

#include "platform/core/Delegate.h"
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "ui/UI_Panel.h"

namespace tw {

class Ads_Controller;
class Boosters_Data;
class DataBase;
class GameObject;
class UI_VideoButton;
class UiButton;
class UiImage;
class UiLabel;
class UiSlider;

class UI_Panel_Booster : public UI_Panel<UI_Panel_Booster> {
public:
    static StaticDelegate SetBoosterPanelEvent;

    Ref<DataBase> dataBase;
    Ref<Boosters_Data> boosters_data;
    Ref<Ads_Controller> ads_Controller;
    std::string title, description;
    float profit = 0.0f;
    std::string type;
    int idx = 0;
    int subType = 0;
    int lvl = 0, adsWatched = 0, adsToWatch = 0, price = 0;
    bool open = false;  // from its SetPanel to its ClosePanel
    Ref<UiLabel> text_title, text_description, text_price, text_card_lvl, text_card_profit,
        text_card_adLvl, text_watchAD_description, text_button_watchAD, text_percent;
    Ref<UiImage> image_card, image_icon_card;
    std::string sprite_card_active, sprite_card_inactive;
    std::string sprite_icon_card_0, sprite_icon_card_1, sprite_icon_card_2;
    Ref<UiSlider> slider_card;
    Ref<GameObject> icon_AD;
    Ref<UiButton> button_watchAD, button_upgrade;
    Ref<UI_VideoButton> videoCheck;  // the watch button's loading dots and video icon
    Ref<GameObject> panel_watchAD;   // the video part, shown for parking boosters
    Vec4 color_text_green{0.36f, 0.84f, 0.48f, 1.0f};
    Vec4 color_text_grey{0.66f, 0.72f, 0.82f, 1.0f};

    void SetPanel();
    void ClosePanel();
    void Button_WatchAD();
    void Button_Upgrade();

    void Start() override;

private:
    void FetchReferences();
    void SetTexts(const Boosters_Data& boosters);
    void SetWatchButton(bool maxed);
    bool Maxed() const;
};

}  // namespace tw
