/*
 * Binds the statistics panel to its layout: first the summary, then the scrolled list, then one
 * card per producer. Each card becomes a UI_Card_Stats that the panel keeps in cardTemplates in
 * producer order. At the end the card spacing is measured from the layout itself, so a changed
 * layout needs no new numbers here.
 */
#include "scenes/StatsPanelWiring.h"

#include <string>

#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollArea.h"
#include "scenes/PanelControls.h"
#include "state/DataBase.h"
#include "ui/UI_Card_Stats.h"
#include "ui/UI_Panel_Stats.h"

namespace tw {

namespace {

void WireSummary(const UiLayoutBuilder& ui, UI_Panel_Stats& panel) {
    const auto label = [&ui](const char* name) {
        return Ref<UiLabel>(ui.Component<UiLabel>(name));
    };
    panel.text_carValue = label("text_carValue");
    panel.text_entranceRate = label("text_entranceRate");
    panel.text_departureRate = label("text_departureRate");
    panel.text_prodTime = label("text_prodTime");
    panel.text_prodLines = label("text_prodLines");
    panel.text_parkingUsage = label("text_parkingUsage");
    panel.img_chart_prodLines = ui.Component<UiImage>("img_chart_prodLines");
    panel.img_chart_parkingUsage = ui.Component<UiImage>("img_chart_parkingUsage");
}

void WireCard(const UiLayoutBuilder& ui, UI_Panel_Stats& panel, int i) {
    const std::string card = "card_" + std::to_string(i);
    // Prefixes the card's name, so the same short label names serve every card: text_name on card
    // 3 is found as card_3/text_name.
    const auto label = [&ui, &card](const char* name) {
        return Ref<UiLabel>(ui.Component<UiLabel>(card + "/" + name));
    };
    UI_Card_Stats& c = ui.Element(card).AddComponent<UI_Card_Stats>();
    c.idx = i;
    c.text_name = label("text_name");
    c.text_lvl_name = label("text_lvl_name");
    c.text_lvl = label("text_lvl");
    c.text_value = label("text_value");
    c.text_income = label("text_income");
    c.text_productionTime = label("text_productionTime");
    c.text_prodSpeed_lvl = label("text_prodSpeed_lvl");
    c.text_lines_lvl = label("text_lines_lvl");
    c.img_icon = ui.Component<UiImage>(card + "/img_icon");
    // The handler belongs to the card, whose idx tells which producer it stands for.
    OnPress(ui.Component<UiButton>(card + "/button_open"), &c,
            [&c] { c.ButtonOpenProducerPanel(); });
    panel.cardTemplates.push_back(c);
}

}  // namespace

void WireStatsPanel(PanelBuilder builder) {
    UI_Panel_Stats& panel = builder.Build<UI_Panel_Stats>();
    const UiLayoutBuilder& ui = builder.ui();
    WireSummary(ui, panel);
    panel.scroll = ui.Component<UiScrollArea>("scroll_view");
    // The scroll area and its rectangle are two components of the same element, scroll_view.
    panel.scrollParent = ui.Component<UiRect>("scroll_view");
    panel.contentParent = ui.Component<UiRect>("scroll_content");
    for (int i = 0; i < DataBase::kProducers; ++i) WireCard(ui, panel, i);
    // The cards stand as far apart as the layout repeats them.
    const float first = ui.Component<UiRect>("card_0").anchoredPosition().y;
    // The signs turn downward positions into positive distances. With card_0 at -100 and card_1 at
    // -350, the start offset is 100 and the step is 100 less 350 negated, that is 250. Both cards
    // must be in the layout, even if only one were shown.
    panel.cardStartOffset = -first;
    panel.yOffset = first - ui.Component<UiRect>("card_1").anchoredPosition().y;
}

}  // namespace tw
