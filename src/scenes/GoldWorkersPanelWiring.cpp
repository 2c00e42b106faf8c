/*
 * Attaches the golden-workers components to elements found by name and routes their button presses
 * to them. WireGoldWorkersPanel fills the panel's own fields, then calls WireCard for each slot,
 * which in turn calls WireDropdown. One index ties a slot together: the card's parts lie under
 * "card_<i>" and its list under the separate element "dropdown_<i>", so both must exist in the
 * layout for every slot.
 */
#include "scenes/GoldWorkersPanelWiring.h"

#include <string>

#include "platform/anim/AudioSource.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollArea.h"
#include "scenes/DatabaseSound.h"
#include "state/DataBase.h"
#include "ui/UI_Card_GoldWorker.h"
#include "ui/UI_Dropdown.h"
#include "ui/UI_Panel_GoldWorkers.h"

namespace tw {

namespace {

void WireDropdown(UI_Dropdown& d, const UiLayoutBuilder& ui, const std::string& card, int i) {
    const std::string list = "dropdown_" + std::to_string(i);
    d.idx = i;
    d.panel = ui.Element(list);
    d.checkmark = ui.Component<UiRect>(list + "/checkmark");
    d.arrow = ui.Component<UiRect>(card + "/img_arrow");
    d.text_header = ui.Component<UiLabel>(card + "/text_header");
    for (int p = 0; p < DataBase::kProducers; ++p) {
        // Item p stands for producer p in every list: in "dropdown_4", "item_2" shows the text of
        // SpecializationKey(2), and pressing it calls SetItem(2) on card 4's dropdown.
        const std::string item = list + "/item_" + std::to_string(p);
        UiLabel& text = ui.Component<UiLabel>(item + "/text_item");
        text.gameObject().AddComponent<LocalizedLabel>().Bind(
            UI_Card_GoldWorker::SpecializationKey(p));
        d.texts_items.emplace_back(text);
        UiButton& button = ui.Component<UiButton>(item);
        // The item number is captured by value because the loop variable is gone by the time a
        // press arrives.
        button.onPress.Subscribe(&d, [&d, p] { d.SetItem(p); });
        d.buttons.emplace_back(button);
    }
    // OpenDropdown receives presses from two places, this shade inside the list and the card's own
    // button below, so a change to it affects both.
    ui.Component<UiButton>(list + "/button_shade").onPress.Subscribe(&d, [&d] {
        d.OpenDropdown();
    });
    ui.Component<UiButton>(card + "/button_dropdown").onPress.Subscribe(&d, [&d] {
        d.OpenDropdown();
    });
}

UI_Card_GoldWorker& WireCard(const UiLayoutBuilder& ui, int i) {
    const std::string card = "card_" + std::to_string(i);
    UI_Card_GoldWorker& c = ui.Element(card).AddComponent<UI_Card_GoldWorker>();
    c.idx = i;
    c.text_title = ui.Component<UiLabel>(card + "/text_title");
    c.text_level = ui.Component<UiLabel>(card + "/text_level");
    // This label sits inside the list's element, not the card's, hence the different path.
    c.text_specialization_value =
        ui.Component<UiLabel>("dropdown_" + std::to_string(i) + "/text_specialization_value");
    c.text_wSpeed_value = ui.Component<UiLabel>(card + "/text_wSpeed_value");
    c.text_wSpeed_valueBoost = ui.Component<UiLabel>(card + "/text_wSpeed_valueBoost");
    c.text_pSpeed_value = ui.Component<UiLabel>(card + "/text_pSpeed_value");
    c.text_pSpeed_valueBoost = ui.Component<UiLabel>(card + "/text_pSpeed_valueBoost");
    c.text_price = ui.Component<UiLabel>(card + "/text_price");
    c.text_upgrade = ui.Component<UiLabel>(card + "/text_upgrade");
    c.button_upgrade = ui.Component<UiButton>(card + "/button_upgrade");
    c.button_upgrade->onPress.Subscribe(&c, [&c] { c.Upgrade(); });
    // The cards share the database object's source. It is null if the database does not exist yet,
    // so that has to be created before this panel is wired.
    c.audioSource_button = DatabaseSound();
    // The component goes on the card's button, while the list it controls is a separate element
    // stored in its panel field.
    UI_Dropdown& dropdown = ui.Element(card + "/button_dropdown").AddComponent<UI_Dropdown>();
    WireDropdown(dropdown, ui, card, i);
    c.dropdown = dropdown;
    return c;
}

}  // namespace

void WireGoldWorkersPanel(PanelBuilder builder) {
    // Build has to come first, since the lookups below search the elements it creates.
    UI_Panel_GoldWorkers& panel = builder.Build<UI_Panel_GoldWorkers>();
    const UiLayoutBuilder& ui = builder.ui();
    panel.contentParent = ui.Component<UiRect>("scroll_content");
    panel.scrollParent = ui.Component<UiScrollArea>("scroll_view");
    panel.buyWorker_card = ui.Component<UiRect>("card_buy");
    panel.panel_buyWorker = ui.Element("panel_buyWorker");
    panel.button_buyWorker = ui.Component<UiButton>("button_buyWorker");
    panel.button_buyWorker->onPress.Subscribe(&panel, [&panel] { panel.ButtonBuyWorker(); });
    panel.text_workerPrice = ui.Component<UiLabel>("text_workerPrice");
    const UiRect& first = ui.Component<UiRect>("card_0");
    // The sign is turned: a first card anchored at y = -120 gives an offset of 120.
    panel.cardStartOffset = -first.anchoredPosition().y;
    panel.emptyCardSizeY = panel.buyWorker_card->Size().y;
    // The buy card's height plus a gap of 20: a height of 180 gives 200. The height must therefore
    // be read first.
    panel.yOffset = panel.emptyCardSizeY + 20.0f;
    for (int i = 0; i < UI_Panel_GoldWorkers::kMaxWorkers; ++i)
        panel.card_slots.emplace_back(WireCard(ui, i));
}

}  // namespace tw
