/*
 * Wires the booster panel and the cards that open it. One routine wires the cards of both the
 * producer and the parking panel, steered by the first icon index and a flag for the ad level and
 * slider. Card lists are filled by push_back in ascending subType order, so a position in them
 * equals the card's subType. A press calls OpenCard on the cards object and then opens the booster
 * panel through UI_Windows.
 */
#include "scenes/BoosterPanelWiring.h"

#include <string>

#include "boosts/UI_Panel_Booster.h"
#include "boosts/UI_Panel_Parking_Boosters.h"
#include "boosts/UI_Panel_Producer_Boosters.h"
#include "boosts/UI_VideoButton.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSlider.h"
#include "scenes/BoostPanelsWiring.h"
#include "scenes/PanelControls.h"
#include "ui/UI_Windows.h"

namespace tw {

namespace {

// Picture ids of the cards and of the three kinds' icons (income, discount, express).
constexpr const char* kCardActive = "panel";
constexpr const char* kCardInactive = "round";
constexpr const char* kIcons[] = {"booster_income", "booster_discount", "booster_express"};
constexpr const char* kProducerNames[] = {"booster_income", "booster_discount", "booster_express"};
// Indexed by subType, whereas kIcons is indexed by kind: parking card 0 takes name 0 from here but
// icon 1, and both are the discount. The two orders have to be changed together.
constexpr const char* kParkingNames[] = {"booster_discount", "booster_express"};

// Card `subType` of a card panel; `icon` picks its kind's picture and name.
void WireCard(const UiLayoutBuilder& ui, UI_BoosterCards& cards, int subType, int icon,
              bool videos) {
    const std::string card = "button_booster_" + std::to_string(subType);
    cards.images_card.push_back(ui.Component<UiImage>(card));
    cards.texts_card_lvl.push_back(ui.Component<UiLabel>(card + "/text_card_lvl"));
    cards.texts_card_profit.push_back(ui.Component<UiLabel>(card + "/text_card_profit"));
    if (videos) {
        // Added for cards with videos only; wiring the producer cards leaves these two lists
        // alone.
        cards.texts_card_adLvl.push_back(ui.Component<UiLabel>(card + "/text_card_adLvl"));
        cards.sliders_card.push_back(ui.Component<UiSlider>(card + "/slider_card"));
    }
    ui.Component<UiImage>(card + "/img_icon").picture = kIcons[icon];
    ui.Element(card + "/text_name")
        .AddComponent<LocalizedLabel>()
        .Bind(videos ? kParkingNames[subType] : kProducerNames[subType]);
    // subType is copied, while the cards object is held by reference and passed as owner. OpenCard
    // comes first, before the panel opens; without a UI_Windows instance it is the only step.
    OnPress(ui.Component<UiButton>(card), &cards, [&cards, subType] {
        cards.OpenCard(subType);
        if (UI_Windows* windows = UI_Windows::Instance()) windows->Panel_Booster_Open();
    });
}

template <class Cards>
Cards& WireCards(const UiLayoutBuilder& ui, const char* slot, int count, int firstIcon,
                 bool videos) {
    Cards& cards = ui.Element(slot).AddComponent<Cards>();
    cards.sprite_card_active = kCardActive;
    cards.sprite_card_inactive = kCardInactive;
    for (int subType = 0; subType < count; ++subType)
        WireCard(ui, cards, subType, firstIcon + subType, videos);
    return cards;
}

void WireLabels(const UiLayoutBuilder& ui, UI_Panel_Booster& panel) {
    const auto label = [&ui](const char* name) {
        // The explicit Ref matters: a lambda with a deduced return type would drop the reference
        // and try to return the label by value.
        return Ref<UiLabel>(ui.Component<UiLabel>(name));
    };
    panel.text_title = label("text_title");
    panel.text_description = label("text_description");
    panel.text_price = label("text_price");
    panel.text_card_lvl = label("text_card_lvl");
    panel.text_card_profit = label("text_card_profit");
    panel.text_card_adLvl = label("text_card_adLvl");
    panel.text_watchAD_description = label("text_watchAD_description");
    panel.text_button_watchAD = label("text_button_watchAD");
    panel.text_percent = label("text_percent");
}

}  // namespace

void WireBoosterPanel(PanelBuilder builder) {
    UI_Panel_Booster& panel = builder.Build<UI_Panel_Booster>();
    const UiLayoutBuilder& ui = builder.ui();
    WireLabels(ui, panel);
    panel.image_card = ui.Component<UiImage>("image_card");
    panel.image_icon_card = ui.Component<UiImage>("image_icon_card");
    panel.sprite_card_active = kCardActive;
    panel.sprite_card_inactive = kCardInactive;
    panel.sprite_icon_card_0 = kIcons[0];
    panel.sprite_icon_card_1 = kIcons[1];
    panel.sprite_icon_card_2 = kIcons[2];
    panel.slider_card = ui.Component<UiSlider>("slider_card");
    panel.icon_AD = ui.Element("icon_ad");
    panel.panel_watchAD = ui.Element("panel_watchAD");
    panel.button_upgrade = ui.Component<UiButton>("button_upgrade");
    panel.button_watchAD = ui.Component<UiButton>("button_watchAD");
    OnPress(*panel.button_upgrade, &panel, [&panel] { panel.Button_Upgrade(); });
    OnPress(*panel.button_watchAD, &panel, [&panel] { panel.Button_WatchAD(); });
    // Adds the video component to the element that already has the watch press. The "icon_ad"
    // element is then referred to twice, by the panel's icon_AD and by this component.
    panel.videoCheck = BoostPanelsWiring::VideoButton(ui, "button_watchAD");
}

UI_Panel_Producer_Boosters& WireProducerBoosterCards(const UiLayoutBuilder& ui) {
    // Three cards, subTypes 0 to 2, using icons 0 to 2.
    return WireCards<UI_Panel_Producer_Boosters>(ui, "slot_boosters", 3, 0, false);
}

UI_Panel_Parking_Boosters& WireParkingBoosterCards(const UiLayoutBuilder& ui) {
    // Two cards starting at icon 1, since parking has no income card: subType 0 shows the discount
    // icon and subType 1 the express icon.
    return WireCards<UI_Panel_Parking_Boosters>(ui, "slot_parking_boosters", 2, 1, true);
}

}  // namespace tw
