/*
 * Wires the quests panel: its goal tables, two elements that live on the HUD, and a component on
 * each quest card. A claim button calls its own card, which knows its index and holds the panel.
 * The HUD must already be in the scene, because the two lookups there throw instead of leaving a
 * field empty.
 */
#include "scenes/QuestsPanelWiring.h"

#include <stdexcept>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "ui/QuestGoals.h"
#include "ui/UI_Card_Quest.h"
#include "ui/UI_Panel_Quests.h"

namespace tw {

namespace {

UiRect& HudRect(const Scene& scene, const std::string& name) {
    GameObject* object = scene.Find(name);
    // A missing object and an object without a UiRect are treated alike: both end in the exception
    // that names the element.
    UiRect* rect = object != nullptr ? object->GetComponent<UiRect>() : nullptr;
    if (rect == nullptr) throw std::logic_error("data/ui/hud.json: no element " + name);
    return *rect;
}

}  // namespace

void WireQuestsPanel(PanelBuilder builder, const QuestGoals& goals) {
    UI_Panel_Quests& panel = builder.Build<UI_Panel_Quests>();
    const UiLayoutBuilder& ui = builder.ui();
    panel.values_producers_production = goals.values_producers_production;
    panel.values_producers_upgrade = goals.values_producers_upgrade;
    panel.exclamationMark_icon = HudRect(panel.scene(), "exclamationMark_quests");
    panel.questCompletionBadge = HudRect(panel.scene(), "questCompletionBadge");
    for (int i = 0; i < UI_Panel_Quests::kCards; ++i) {
        const std::string card = "card_" + std::to_string(i);
        UI_Card_Quest& c = ui.Element(card).AddComponent<UI_Card_Quest>();
        // The index equals the card's position in panel.cards, as cards are pushed in loop order.
        c.card_idx = i;
        c.ui_panel_quests = panel;
        c.text_title = ui.Component<UiLabel>(card + "/text_title");
        c.text_reward_0 = ui.Component<UiLabel>(card + "/text_reward_0");
        c.text_reward_1 = ui.Component<UiLabel>(card + "/text_reward_1");
        c.text_claim = ui.Component<UiLabel>(card + "/text_claim");
        c.text_completion = ui.Component<UiLabel>(card + "/text_completion");
        c.img_chart_completion = ui.Component<UiImage>(card + "/img_chart_completion");
        c.button_claim = ui.Component<UiButton>(card + "/button_claim");
        // The card is captured by reference and must outlive the subscription.
        c.button_claim->onPress.Subscribe(&c, [&c] { c.ClaimReward(); });
        panel.cards.push_back(c);
    }
}

}  // namespace tw
