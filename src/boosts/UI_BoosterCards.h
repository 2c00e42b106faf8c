#pragma once
// The booster cards inside the producer and the parking panels, one per
// sub-type of one booster type: the level, the effect (green once bought,
// grey before) and, where videos earn levels, the videos watched. A card's
// button opens the booster panel on that booster. The cards redraw on
// SetBoosterPanelEvent while enabled.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Boosters_Data;
class UI_Panel_Booster;
class UiImage;
class UiLabel;
class UiSlider;

class UI_BoosterCards : public Component {
public:
    Ref<Boosters_Data> boosters_data;
    Ref<UI_Panel_Booster> panel_booster;
    // By sub-type; the video count and slider may be missing where no video earns a level.
    std::vector<Ref<UiLabel>> texts_card_lvl, texts_card_profit, texts_card_adLvl;
    std::vector<Ref<UiImage>> images_card;
    std::vector<Ref<UiSlider>> sliders_card;
    std::string sprite_card_active, sprite_card_inactive;
    Vec4 color_text_green{0.36f, 0.84f, 0.48f, 1.0f};
    Vec4 color_text_grey{0.66f, 0.72f, 0.82f, 1.0f};

    void SetCard(int _subType);
    void OpenCard(int _subType);

    void OnEnable() override;
    void OnDisable() override;

protected:
    UI_BoosterCards(std::string type, int cards) : type_(std::move(type)), cards_(cards) {}
    // The producer the cards show (0 for the parking lot).
    virtual int ShownIdx() const = 0;
    void SetCards();

private:
    void FetchReferences();

    std::string type_;
    int cards_;
};

}  // namespace tw
