// The entrance and departure panels' elements, cards and buttons. The five
// cards are made with the panel; one shows per bought booth.
#include <string>

#include "platform/anim/AudioSource.h"
#include "scenes/InterfaceBuilder.h"
#include "scenes/PanelControls.h"
#include "ui/UI_Card_Departure.h"
#include "ui/UI_Card_Entry.h"
#include "ui/UI_Panel_Departure.h"
#include "ui/UI_Panel_Entrance.h"

namespace tw {

namespace {

template <class P>
void WireCard(const UiLayoutBuilder& ui, P& panel, UI_Card_Booth& c, const std::string& card) {
    // The names carry their leading slash: card "card_1" with "/text_lvl" finds "card_1/text_lvl".
    auto label = [&](const char* name) { return Ref<UiLabel>(ui.Component<UiLabel>(card + name)); };
    // Kind and close event come from the panel type, so entrance and departure cards share this
    // code and still differ in both.
    c.kind = &P::kKind;
    c.closeEvent = &P::event_closePanel;
    c.checkmark_upgrade = ui.Element(card + "/checkmark_upgrade");
    c.text_lvl = label("/text_lvl");
    c.text_idx = label("/text_idx");
    c.text_UpgradePrice = label("/text_UpgradePrice");
    c.text_upgrade = label("/text_upgrade");
    c.text_WorkersInQueue = label("/text_WorkersInQueue");
    c.text_workersIncoming = label("/text_workersIncoming");
    c.img_workersInQueue = ui.Component<UiImage>(card + "/img_workersInQueue");
    c.button_upgrade = ui.Component<UiButton>(card + "/button_upgrade");
    // Taken from the panel, whose audio source must therefore be added before the cards are wired.
    c.audioSource_button = panel.audioSource_button;
    c.onUpgraded = [&panel] { panel.UpdateAllworkersPerMinText(); };
    OnPressAndHold(*c.button_upgrade, &c, [&c] {
        c.Upgrade();
        c.PlayButtonSound();
    });
}

}  // namespace

template <class P, class Card>
void InterfaceBuilder::BuildBoothPanel(std::string_view field) const {
    PanelBuilder b = Panel(field);
    P& panel = b.Build<P>();
    const UiLayoutBuilder& ui = b.ui();
    panel.text_booths_value = ui.Component<UiLabel>("text_booths_value");
    panel.text_workersPerMin_value = ui.Component<UiLabel>("text_workersPerMin_value");
    panel.text_boothPrice = ui.Component<UiLabel>("text_boothPrice");
    panel.button_buyBooth = ui.Component<UiButton>("button_buyBooth");
    panel.buyBooth_card = ui.Component<UiRect>("card_buy");
    panel.contentParent = ui.Component<UiRect>("scroll_content");
    panel.scrollParent = ui.Component<UiRect>("scroll_frame");
    panel.audioSource_button = panel.gameObject().template AddComponent<AudioSource>();
    // The layout places the first two cards: the list's start and step.
    const float first = ui.Component<UiRect>("card_0").anchoredPosition().y;
    // Cards run downward while y grows upward, hence the signs: card_0 at y -100 and card_1 at y
    // -260 give a start offset of 100 and a step of 160, which is also the empty card's height.
    panel.cardStartOffset = -first;
    panel.yOffset = first - ui.Component<UiRect>("card_1").anchoredPosition().y;
    panel.emptyCardSizeY = panel.yOffset;
    for (int i = 0; i < P::kMaxBooths; ++i) {
        const std::string card = "card_" + std::to_string(i);
        Card& c = ui.Element(card).template AddComponent<Card>();
        WireCard(ui, panel, c, card);
        // Stored as the base type, so the list is the same for both kinds of card.
        panel.cardTemplates.push_back(Ref<UI_Card_Booth>(c));
        // Only card 0 stays active, in step with panel.cards, which starts with just that one.
        if (i > 0) c.gameObject().SetActive(false);
    }
    panel.cards.push_back(panel.cardTemplates.front());
    OnPress(*panel.button_buyBooth, &panel, [&panel] { panel.ButtonBuyBooth(); });
}

// The template's body is in this .cpp, so the pairs that other files use must be instantiated
// here; a further panel and card pair needs its own line or linking fails.
template void InterfaceBuilder::BuildBoothPanel<UI_Panel_Entrance, UI_Card_Entry>(
    std::string_view) const;
template void InterfaceBuilder::BuildBoothPanel<UI_Panel_Departure, UI_Card_Departure>(
    std::string_view) const;

}  // namespace tw
