#pragma once
// The office panel: one card per producer, in index order, each selling its
// producer once the one before it is built. Closing the panel after a build
// may ask the player for a rating (the rate panel), then tells the cards.
#include <string>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/scene/Ref.h"
#include "ui/UI_Panel.h"

namespace tw {

class F_Office;
class UI_Card_Producer;
class UI_Hud;
class UiRect;
class UiScrollArea;

class UI_Panel_Office : public UI_Panel<UI_Panel_Office> {
public:
    static constexpr int kRatePrestigeLvl = 3;  // one more prompt at this prestige level
    // Raised when the panel closes; the cards stop their refresh.
    inline static Delegate event_closePanel;

    Ref<F_Office> f_Office;
    Ref<UI_Hud> ui_hud;
    std::vector<Ref<UI_Card_Producer>> cards;  // by producer index
    // Localisation keys of the producers' titles and descriptions, by index.
    std::vector<std::string> cards_titles{
        "producer_title_0", "producer_title_1", "producer_title_2",
        "producer_title_3", "producer_title_4", "producer_title_5",
        "producer_title_6", "producer_title_7", "producer_title_8"};
    std::vector<std::string> cards_descriptions{
        "producer_desc_0", "producer_desc_1", "producer_desc_2",
        "producer_desc_3", "producer_desc_4", "producer_desc_5",
        "producer_desc_6", "producer_desc_7", "producer_desc_8"};
    Ref<UiRect> scroll_content;
    Ref<UiScrollArea> scroll;    // the list's viewport, which scrolls scroll_content
    bool producerBuyed = false;  // a producer was built since the rating prompt last showed

    void SetPanel();
    void ClosePanel();

    // The key at `idx` of cards_titles or cards_descriptions; "" outside them.
    std::string TitleKey(int idx) const { return KeyAt(cards_titles, idx); }
    std::string DescriptionKey(int idx) const { return KeyAt(cards_descriptions, idx); }
    // Whether closing the panel now asks for a rating.
    bool RatingDue(int rated, int rateCanceled, int prestigeLvl) const;

    void Start() override;

private:
    static std::string KeyAt(const std::vector<std::string>& keys, int idx);
};

}  // namespace tw
