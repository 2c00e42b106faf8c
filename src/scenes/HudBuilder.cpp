/*
 * Turns the HUD's layout into a working layer by building the elements, attaching components to
 * them and storing the results in UI_Hud. Elements are found by name, so the layout and the names
 * used here must change together. The panel buttons come from a table that pairs an element name
 * with a UI_Windows method, and the window manager is looked up only when a button is pressed.
 */
#include "scenes/HudBuilder.h"

#include <functional>
#include <string>

#include "platform/anim/AudioSource.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEvenRow.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiViewGroup.h"
#include "scenes/UiLayoutBuilder.h"
#include "ui/CoinPopupController.h"
#include "ui/UI_Hud.h"
#include "ui/UI_Notice.h"
#include "ui/UI_Windows.h"

namespace tw {

namespace {

// The HUD's buttons that open a panel, by element name.
struct HudButton {
    const char* name;
    void (UI_Windows::*open)();
};
// Build looks up a UiButton under each name, so a new entry needs a matching button in the layout.
constexpr HudButton kPanelButtons[] = {
    {"button_stats", &UI_Windows::Panel_Stats_Open},
    {"button_quests", &UI_Windows::Panel_Quests_Open},
    {"button_store", &UI_Windows::Panel_Store_Open},
    {"button_prestige", &UI_Windows::Panel_Prestige_Open},
    {"button_goldWorkers", &UI_Windows::Panel_GoldWorkers_Open},
    {"button_settings", &UI_Windows::Panel_Settings_Open},
    {"button_x2AD", &UI_Windows::Panel_x2AD_Open},
    {"button_investor", &UI_Windows::Panel_Investor_Open},
};

}  // namespace

UI_Hud& HudBuilder::Build() {
    UiLayoutBuilder layout(scene_, layout_);
    GameObject& root = layout.Build();
    root.AddComponent<UiViewGroup>();
    UI_Hud& hud = root.AddComponent<UI_Hud>();
    hud.topPanel_background = layout.Element("topPanel_background");
    hud.text_money = layout.Component<UiLabel>("text_money");
    hud.text_gems = layout.Component<UiLabel>("text_gems");
    hud.text_multipliers = layout.Component<UiLabel>("text_multipliers");
    hud.panel_x2ADTimer = layout.Element("panel_x2ADTimer");
    hud.text_x2ADTimer = layout.Component<UiLabel>("text_x2ADTimer");
    hud.button_investor = layout.Component<UiRect>("button_investor");
    // The layout's own position is kept as the second one, and the first differs only in x: a
    // button laid out at (160, -300) gives (-24, -300).
    hud.pos2_investorButton = hud.button_investor->anchoredPosition();
    hud.pos1_investorButton = Vec2(-24.0f, hud.pos2_investorButton.y);
    UiViewGroup& investor = layout.Element("button_investor").AddComponent<UiViewGroup>();
    investor.interactable = investor.blocksRaycasts = false;  // until the investor comes
    for (const char* group : {"hudButtons", "hudRow", "button_investor", "button_hud_extraWorkers",
                              "button_hud_expressProducers", "button_hud_expressEntrances",
                              "button_hud_expressDepartures"})
        hud.hudButtons.push_back(layout.Element(group));
    // The golden-workers button shows from the first prestige on: the others close up.
    layout.Element("hudButtons").AddComponent<UiEvenRow>();
    hud.effectsParentPanel = layout.Component<UiRect>("effectsParentPanel");
    hud.endPos = layout.Component<UiRect>("endPos");
    // The coin sound has a source on the HUD's root, apart from the one on the database object
    // that DatabaseSound returns.
    hud.audioSource_coin = root.AddComponent<AudioSource>();
    // With 30 popups the names run from "coinPopup_0" to "coinPopup_29", and each needs an "img"
    // child.
    for (int i = 0; i < UI_Hud::kPopups; ++i) {
        const std::string name = "coinPopup_" + std::to_string(i);
        CoinPopupController& popup = layout.Element(name).AddComponent<CoinPopupController>();
        popup.img = layout.Element(name + "/img");
        hud.coinPopups.push_back(popup);
    }
    for (const HudButton& button : kPanelButtons) {
        // Copied out of the row so that the handler keeps the method pointer itself and no
        // reference to the loop variable.
        auto open = button.open;
        layout.Component<UiButton>(button.name).onPress.Subscribe(&hud, [open] {
            // InterfaceBuilder creates the window manager after the HUD, so it cannot be fetched
            // while wiring. A press without one does nothing.
            if (UI_Windows* windows = UI_Windows::Instance()) (windows->*open)();
        });
    }
    UI_Notice& notice = hud.gameObject().AddComponent<UI_Notice>();
    notice.panel = layout.Element("notice");
    notice.text = layout.Component<UiLabel>("text_notice");
    return hud;
}

}  // namespace tw
