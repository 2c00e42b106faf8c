/*
 * Connects the prestige panel, its cards and the separate reset announcement to the elements of
 * their layouts. The panel gets lists of picture and text ids with one entry per prestige level,
 * and one card component per level, whose number is its index in those lists. Each card points
 * back to the panel and handles its own buy button. The HUD mark and the prestige controller are
 * looked up at this moment and skipped when absent, so they have to exist before the panel is
 * wired.
 */
#include "scenes/PrestigePanelWiring.h"

#include <cstdio>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiViewGroup.h"
#include "state/EconomyTables.h"
#include "state/PrestigeController.h"
#include "ui/UI_Card_Prestige_Car.h"
#include "ui/UI_Panel_Prestige.h"
#include "ui/UI_Panel_Prestige_Reset.h"

namespace tw {

namespace {

// "<prefix>00" .. one id per prestige level.
std::vector<std::string> PerLevel(const char* prefix) {
    std::vector<std::string> ids;
    for (int level = 0; level < EconomyTables::kPrestigeLevels; ++level) {
        char id[64];
        // Two digits with a leading zero: prefix "car_part_frame_" and level 3 give
        // "car_part_frame_03". The longest prefix used here has 19 characters, so the ids fit well
        // within the buffer; snprintf would cut a longer one at 63.
        std::snprintf(id, sizeof id, "%s%02d", prefix, level);
        ids.emplace_back(id);
    }
    return ids;
}

// Elements inside a card are addressed by path, for example "card_3/text_title", so the same
// element names can repeat on each card.
void WireCard(UI_Card_Prestige_Car& c, const UiLayoutBuilder& ui, const std::string& card) {
    c.text_title = ui.Component<UiLabel>(card + "/text_title");
    c.text_description = ui.Component<UiLabel>(card + "/text_description");
    c.text_earnigns = ui.Component<UiLabel>(card + "/text_earnigns");
    c.text_nr = ui.Component<UiLabel>(card + "/text_nr");
    c.text_price = ui.Component<UiLabel>(card + "/text_price");
    c.text_buy = ui.Component<UiLabel>(card + "/text_buy");
    c.img_car = ui.Component<UiImage>(card + "/img_car");
    c.checkmark = ui.Element(card + "/checkmark");
    c.button_buy = ui.Component<UiButton>(card + "/button_buy");
    // The handler holds the card by reference, and the card's address is also the subscription's
    // owner, so the component must stay where it is while the button can fire.
    c.button_buy->onPress.Subscribe(&c, [&c] { c.Button_Buy(); });
}

}  // namespace

void WirePrestigePanel(PanelBuilder builder, Scene& scene) {
    UI_Panel_Prestige& panel = builder.Build<UI_Panel_Prestige>();
    panel.sprites_cars = PerLevel("prestige_car_");
    panel.strings_titles = PerLevel("prestige_car_title_");
    panel.strings_descriptions = PerLevel("prestige_car_desc_");
    const UiLayoutBuilder& ui = builder.ui();
    for (int i = 0; i < EconomyTables::kPrestigeLevels; ++i) {
        const std::string card = "card_" + std::to_string(i);
        UI_Card_Prestige_Car& c = ui.Element(card).AddComponent<UI_Card_Prestige_Car>();
        // The number, the "card_" suffix and the position in panel.cards are all the same i; keep
        // them in step when changing the loop.
        c.nr = i;
        c.ui_panel_prestige = panel;
        WireCard(c, ui, card);
        panel.cards.push_back(c);
    }
    if (GameObject* mark = scene.Find("exclamationMark_prestige"))
        panel.exclamationMark_icon = mark->GetComponent<UiRect>();
    if (PrestigeController* prestige = PrestigeController::Instance()) {
        if (GameObject* button = scene.Find("button_goldWorkers"))
            prestige->button_goldenWorkers = *button;
        // Each car type's parts, for the stands (the client draws each id).
        prestige->models_wheels = PerLevel("car_part_wheels_");
        prestige->models_frames = PerLevel("car_part_frame_");
        prestige->models_engines = PerLevel("car_part_engine_");
        // Front and back seats get the same ids, and so do the front and back windows below.
        prestige->models_seats_front = PerLevel("car_part_seats_");
        prestige->models_seats_back = PerLevel("car_part_seats_");
        prestige->models_windows_front = PerLevel("car_part_mask_");
        prestige->models_windows_back = PerLevel("car_part_mask_");
    }
}

void BuildPrestigeResetPanel(Scene& scene, const UiLayout& layout) {
    UiLayoutBuilder ui(scene, layout);
    GameObject& root = ui.Build();
    // The group is hidden as soon as the root exists, before the panel component is added and its
    // fields are filled.
    root.AddComponent<UiViewGroup>().SetShown(false);
    UI_Panel_Prestige_Reset& panel = root.AddComponent<UI_Panel_Prestige_Reset>();
    panel.text_carType = ui.Component<UiLabel>("text_carType");
    panel.text_earnings = ui.Component<UiLabel>("text_earnings");
    panel.image_carType = ui.Component<UiImage>("image_carType");
    panel.content = ui.Component<UiRect>("content");
}

}  // namespace tw
