/*
 * Fills the office panel from its built layout: the panel component first, then one card component
 * per producer, each handed its labels, button and the shared sound and added to the panel's list
 * in index order.
 */
#include "scenes/OfficePanelWiring.h"

#include <string>

#include "platform/anim/AudioSource.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollArea.h"
#include "scenes/DatabaseSound.h"
#include "state/DataBase.h"
#include "ui/UI_Card_Producer.h"
#include "ui/UI_Panel_Office.h"

namespace tw {

void WireOfficePanel(PanelBuilder builder) {
    UI_Panel_Office& panel = builder.Build<UI_Panel_Office>();
    const UiLayoutBuilder& ui = builder.ui();
    panel.scroll = ui.Component<UiScrollArea>("scroll_view");
    panel.scroll_content = ui.Component<UiRect>("scroll_content");
    AudioSource* sound = DatabaseSound();
    // The index forms the element paths: for i = 2 the price label is found under
    // "card_2/text_price".
    for (int i = 0; i < DataBase::kProducers; ++i) {
        const std::string card = "card_" + std::to_string(i);
        UI_Card_Producer& c = ui.Element(card).AddComponent<UI_Card_Producer>();
        c.idx = i;
        c.panel_Office = panel;
        c.audioSource_button = sound;
        c.text_header = ui.Component<UiLabel>(card + "/text_header");
        c.text_description = ui.Component<UiLabel>(card + "/text_description");
        c.text_price = ui.Component<UiLabel>(card + "/text_price");
        c.text_buy = ui.Component<UiLabel>(card + "/text_buy");
        c.img_checkmark = ui.Element(card + "/img_checkmark");
        c.button_buy = ui.Component<UiButton>(card + "/button_buy");
        // The card is both owner of the subscription and target of the call, so each button builds
        // its own card's producer.
        c.button_buy->onPress.Subscribe(&c, [&c] { c.Build(); });
        panel.cards.push_back(c);
    }
}

}  // namespace tw
