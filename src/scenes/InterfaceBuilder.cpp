#include "scenes/InterfaceBuilder.h"

#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "scenes/HudBuilder.h"
#include "scenes/OfficePanelWiring.h"
#include "scenes/ProducerPanelWiring.h"
#include "scenes/UiLayoutReader.h"
#include "ui/UI_Windows.h"

namespace tw {

InterfaceLayouts InterfaceLayouts::Load(const std::string& dataFolder) {
    InterfaceLayouts layouts;
    layouts.hud = UiLayoutReader::Load(dataFolder + "/ui/hud.json");
    for (const UiPanelRow& row : UiPanelCatalogue::Rows()) {
        layouts.panels.push_back(
            UiLayoutReader::Load(dataFolder + "/ui/" + std::string(row.layout)));
    }
    return layouts;
}

void InterfaceBuilder::Build() {
    HudBuilder(scene_, layouts_.hud).Build();
    BuildPanels();
    scene_.CreateObject("UI_Windows").AddComponent<UI_Windows>();
}

PanelBuilder InterfaceBuilder::Panel(std::string_view field) const {
    const auto& rows = UiPanelCatalogue::Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].field == field) return PanelBuilder(scene_, layouts_.panels.at(i), rows[i]);
    }
    throw std::logic_error("no panel row " + std::string(field));
}

// Panels that leave only through their own button: the reward panel when its
// last reward is claimed, the welcome panel when its income is taken.
template <class P>
void InterfaceBuilder::LeftBy(std::string_view field, const std::string& button,
                              bool (P::*action)()) const {
    PanelBuilder panel = Panel(field);
    P& component = panel.Build<P>();
    panel.ui().Component<UiButton>(button).onPress.Subscribe(
        &component, [&component, action] { (component.*action)(); });
}

// A panel with content replaces its line with a call to its own wiring, which
// builds it through Panel(field) and then finds its elements by name.
void InterfaceBuilder::BuildPanels() {
    WireProducerPanel(Panel("Producer"));
    Bare<UI_Panel_Parking>("Parking");
    Bare<UI_Panel_Entrance>("Entrance");
    Bare<UI_Panel_Departure>("Departure");
    Bare<UI_Panel_RestArea>("RestArea");
    WireOfficePanel(Panel("Office"));
    Bare<UI_Panel_Stats>("Stats");
    Bare<UI_Panel_Quests>("Quests");
    Bare<UI_Panel_x2AD>("x2AD");
    Bare<UI_Panel_Investor>("Investor");
    Bare<UI_Panel_ExtraWorkers>("ExtraWorkers");
    Bare<UI_Panel_ExpressProducer>("Expressproducer");
    Bare<UI_Panel_ExpressEntrance>("ExpressEntrance");
    Bare<UI_Panel_ExpressDeparture>("ExpressDeparture");
    Bare<UI_Panel_Booster>("Booster");
    Bare<UI_Panel_Store>("Store");
    LeftBy("Reward", "button_claim", &UI_Panel_Reward::Claim);
    Bare<UI_Panel_Prestige>("Prestige");
    LeftBy("Welcome", "button_continue", &UI_Panel_Welcome::Continue);
    Bare<UI_Panel_GoldWorkers>("goldWorkers");
    Bare<UI_Panel_Settings>("Settings");
    Bare<UI_Panel_Language>("Language");
    Bare<UI_Panel_Numbers>("Numbers");
    Bare<UI_Panel_FAQ>("FAQ");
    Bare<UI_Panel_Rate>("Rate");
    Bare<UI_Panel_Debug>("Debug");
}

}  // namespace tw
