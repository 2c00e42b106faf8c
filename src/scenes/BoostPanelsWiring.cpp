/*
 * Builds panel components, fills their references with elements looked up by name in the panel's
 * layout, and subscribes lambdas that forward button presses to the panel or its offer. The panel
 * functions call Build first and look up elements through builder.ui() afterwards. Repeated parts
 * (packs, upgrades, slots) are found by a numbered prefix, and their lambdas carry the number. The
 * video button and the offer wiring are shared by several panels.
 */
#include "scenes/BoostPanelsWiring.h"

#include <cstdio>

#include "boosts/UI_Panel_ExpressDeparture.h"
#include "boosts/UI_Panel_ExpressEntrance.h"
#include "boosts/UI_Panel_ExpressProducer.h"
#include "boosts/UI_Panel_ExtraWorkers.h"
#include "boosts/UI_Panel_Investor.h"
#include "boosts/UI_Panel_Reward.h"
#include "boosts/UI_Panel_Store.h"
#include "boosts/UI_Panel_x2AD.h"
#include "boosts/UI_VideoButton.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSlider.h"
#include "ui/UI_LoadingAnimDots.h"
#include "ui/UI_Panel_Welcome.h"

namespace tw::BoostPanelsWiring {

namespace {

// Reuses a LocalizedLabel the element already has and adds one only when it has none, so asking
// twice for a name does not stack components.
LocalizedLabel& Localized(const UiLayoutBuilder& ui, const std::string& name) {
    GameObject& object = ui.Element(name);
    if (LocalizedLabel* label = object.GetComponent<LocalizedLabel>()) return *label;
    ui.Component<UiLabel>(name);  // a label it must be
    return object.AddComponent<LocalizedLabel>();
}

UiButton& Button(const UiLayoutBuilder& ui, const std::string& name, Component& owner,
                 std::function<void()> press) {
    UiButton& button = ui.Component<UiButton>(name);
    // The callers' lambdas refer to the panel, or to a member of it, by reference. The panel is
    // therefore passed as the subscription's owner, and the press must not run once it is gone.
    button.onPress.Subscribe(&owner, std::move(press));
    return button;
}

}  // namespace

UI_VideoButton& VideoButton(const UiLayoutBuilder& ui, const std::string& name,
                            const std::string& copy) {
    // The prefix goes before each name, the button's included: copy "slot_2/" with name
    // "button_AD" looks up "slot_2/button_AD", "slot_2/icon_ad" and "slot_2/dot_0". With the
    // default empty prefix the bare names are used.
    UI_VideoButton& video = ui.Element(copy + name).AddComponent<UI_VideoButton>();
    video.button = ui.Component<UiButton>(copy + name);
    video.animDots = ui.Element(copy + "animDots");
    video.icon_ad = ui.Element(copy + "icon_ad");
    // Goes through the animDots reference, which has to be assigned before this line.
    UI_LoadingAnimDots& dots = video.animDots->AddComponent<UI_LoadingAnimDots>();
    dots.rect_dot_0 = ui.Component<UiRect>(copy + "dot_0");
    dots.rect_dot_1 = ui.Component<UiRect>(copy + "dot_1");
    dots.rect_dot_2 = ui.Component<UiRect>(copy + "dot_2");
    return video;
}

void Reward(PanelBuilder builder) {
    UI_Panel_Reward& panel = builder.Build<UI_Panel_Reward>();
    const UiLayoutBuilder& ui = builder.ui();
    // By icon index: revenue, workers, the three express boosts, offline income,
    // investor money, a booster video, and gems (9 and 11).
    panel.sprites_icons = {"icon_money", "circle", "circle", "circle",   "circle", "icon_money",
                           "icon_money", "ring",   "",       "icon_gem", "",       "icon_gem"};
    // Parallel to sprites_icons, entry by entry: index 2 pairs "circle" with ">>" and index 7
    // pairs "ring" with "+1". Both lists have twelve entries, so a new icon index needs one in
    // each.
    panel.glyphs_icons = {"x2", "+", ">>", ">>", ">>", "", "", "+1", "", "", "", ""};
    panel.image_icon = ui.Component<UiImage>("image_icon");
    panel.text_icon = ui.Component<UiLabel>("text_icon");
    panel.text_description = Localized(ui, "text_description");
    panel.text_value = ui.Component<UiLabel>("text_value");
    panel.button_claim = Button(ui, "button_claim", panel, [&panel] { panel.Claim(); });
}

void Welcome(PanelBuilder builder) {
    UI_Panel_Welcome& panel = builder.Build<UI_Panel_Welcome>();
    const UiLayoutBuilder& ui = builder.ui();
    panel.text_income = ui.Component<UiLabel>("text_income");
    panel.text_time = Localized(ui, "text_time");
    panel.slider_time = ui.Component<UiSlider>("slider_time");
    panel.button_continue = Button(ui, "button_continue", panel, [&panel] { panel.Continue(); });
    panel.button_x2Income = Button(ui, "button_x2Income", panel, [&panel] { panel.GetX2Income(); });
    panel.button_x3Income = Button(ui, "button_x3Income", panel, [&panel] { panel.GetX3Income(); });
    // Adds the video component to the same element whose UiButton was subscribed above; the press
    // itself still goes to GetX2Income.
    panel.videoCheck = VideoButton(ui, "button_x2Income");
}

}  // namespace tw::BoostPanelsWiring

namespace tw::BoostPanelsWiring {

namespace {

// snprintf cuts whatever does not fit, so the whole name can have at most 63 characters. Prefix
// "pack_", n = 2 and rest "/text_price" give "pack_2/text_price".
std::string Numbered(const char* prefix, int n, const char* rest = "") {
    char text[64];
    std::snprintf(text, sizeof text, "%s%d%s", prefix, n, rest);
    return text;
}

// Pads to two digits, as the text keys need: "elite_title_" with n = 3 gives "elite_title_03".
std::string TwoDigitKey(const char* prefix, int n) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%02d", prefix, n);
    return text;
}

}  // namespace

void Store(PanelBuilder builder) {
    UI_Panel_Store& panel = builder.Build<UI_Panel_Store>();
    const UiLayoutBuilder& ui = builder.ui();
    panel.panel_packs = ui.Element("panel_packs");
    panel.panel_eliteUpgrades = ui.Element("panel_eliteUpgrades");
    panel.scroll_content_1 = ui.Component<UiRect>("scroll_content_1");
    panel.button_card_packs =
        Button(ui, "button_card_packs", panel, [&panel] { panel.Button_Card_Packs(); });
    panel.button_card_eliteUpgrades = Button(ui, "button_card_eliteUpgrades", panel,
                                             [&panel] { panel.Button_Card_EliteUpgrades(); });
    // The picture sits on the same element as the card's button, hence the shared name.
    panel.img_card_packs = ui.Component<UiImage>("button_card_packs");
    panel.img_card_eliteUpgrades = ui.Component<UiImage>("button_card_eliteUpgrades");
    for (int k = 0; k < UI_Panel_Store::kPacks; ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        panel.texts_moneypack_values[at] =
            ui.Component<UiLabel>(Numbered("pack_", k, "/text_moneypack_value"));
        panel.texts_moneypack_hours[at] =
            ui.Component<UiLabel>(Numbered("pack_", k, "/text_moneypack_hours"));
        panel.texts_price_moneyPacks[at] =
            ui.Component<UiLabel>(Numbered("pack_", k, "/text_price"));
        // k is copied into the lambda; a reference to the loop variable would dangle by the time
        // of a press.
        panel.buttons_moneyPack[at] = Button(ui, Numbered("pack_", k, "/button_buy"), panel,
                                             [&panel, k] { panel.BuyMoneyPack(k); });
    }
    for (int u = 0; u < UI_Panel_Store::kUpgrades; ++u) {
        const std::size_t at = static_cast<std::size_t>(u);
        // Element names use the plain number and text keys the padded one: for u = 0,
        // "elite_0/text_title" is bound to "elite_title_00".
        Localized(ui, Numbered("elite_", u, "/text_title")).Bind(TwoDigitKey("elite_title_", u));
        Localized(ui, Numbered("elite_", u, "/text_desc")).Bind(TwoDigitKey("elite_desc_", u));
        panel.texts_percent_booster[at] =
            ui.Component<UiLabel>(Numbered("elite_", u, "/text_percent"));
        panel.texts_price_booster[at] = ui.Component<UiLabel>(Numbered("elite_", u, "/text_price"));
        panel.buttons_buyBooster[at] =
            Button(ui, Numbered("elite_", u, "/button_buy"), panel, [&panel, u] { panel.Buy(u); });
    }
}

}  // namespace tw::BoostPanelsWiring

namespace tw::BoostPanelsWiring {

namespace {

// The video and buy buttons, the price and the decline of an offer panel.
template <class P>
P& Offer(PanelBuilder& builder, const char* kind) {
    P& panel = builder.template Build<P>();
    const UiLayoutBuilder& ui = builder.ui();
    // The press lambdas below capture this reference to a member of the panel, so they are valid
    // only as long as the panel is.
    AdOffer& offer = panel.offer;
    offer.kind = kind;
    offer.text_price = ui.Component<UiLabel>("text_price");
    offer.videoCheck = VideoButton(ui, "button_AD");
    Button(ui, "button_AD", panel, [&offer] { offer.Button_WatchAD(); });
    offer.button_buy = Button(ui, "button_buy", panel, [&offer] { offer.Button_Buy(); });
    Button(ui, "button_negative", panel, [&offer] { offer.Button_Negative(); });
    return panel;
}

// An offer panel plus a localized bonus text. Offer takes the builder by reference, so the ui()
// call afterwards reads the same builder that built the panel.
template <class P>
void Express(PanelBuilder builder, const char* kind) {
    P& panel = Offer<P>(builder, kind);
    panel.text_bonus = Localized(builder.ui(), "text_bonus");
}

}  // namespace

void Offers(const std::function<PanelBuilder(std::string_view field)>& panel) {
    // Needs a name of its own: Offer takes a non-const reference, which a temporary cannot bind
    // to, and the label lookup below uses the same builder again.
    PanelBuilder workers = panel("ExtraWorkers");
    UI_Panel_ExtraWorkers& extra = Offer<UI_Panel_ExtraWorkers>(workers, "extra_workers");
    extra.text_workers = workers.ui().Component<UiLabel>("text_workers");
    // The field name goes to the callback exactly as spelled, lower-case p included; the second
    // string becomes the offer's kind.
    Express<UI_Panel_ExpressProducer>(panel("Expressproducer"), "express_producers");
    Express<UI_Panel_ExpressEntrance>(panel("ExpressEntrance"), "express_entrance");
    Express<UI_Panel_ExpressDeparture>(panel("ExpressDeparture"), "express_departure");
}

}  // namespace tw::BoostPanelsWiring

namespace tw::BoostPanelsWiring {

void Investor(PanelBuilder builder) {
    UI_Panel_Investor& panel = builder.Build<UI_Panel_Investor>();
    const UiLayoutBuilder& ui = builder.ui();
    panel.text_profit = ui.Component<UiLabel>("text_profit");
    panel.videoCheck = VideoButton(ui, "button_AD");
    Button(ui, "button_AD", panel, [&panel] { panel.Button_WatchAD(); });
    Button(ui, "button_negative", panel, [&panel] { panel.Button_Negative(); });
}

void Ladder(PanelBuilder builder) {
    UI_Panel_x2AD& panel = builder.Build<UI_Panel_x2AD>();
    const UiLayoutBuilder& ui = builder.ui();
    panel.slider_time = ui.Component<UiSlider>("slider_time");
    panel.text_time = ui.Component<UiLabel>("text_time");
    panel.text_x2ResetTimer = ui.Component<UiLabel>("text_x2ResetTimer");
    for (int s = 0; s < UI_Panel_x2AD::kSlots; ++s) {
        const std::size_t at = static_cast<std::size_t>(s);
        const std::string copy = Numbered("slot_", s, "/");
        panel.texts_claimed[at] = ui.Element(copy + "text_claimed");
        panel.texts_desc[at] = ui.Component<UiLabel>(copy + "text_desc");
        // VideoButton takes the prefix apart from the name because it also puts it before the icon
        // and the dots, giving each slot its own set. Button on the next line looks up one element
        // and takes the full name.
        panel.buttons_AD[at] = VideoButton(ui, "button_AD", copy);
        Button(ui, copy + "button_AD", panel, [&panel, s] { panel.WatchAD(s); });
    }
}

}  // namespace tw::BoostPanelsWiring
