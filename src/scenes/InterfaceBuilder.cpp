/*
 * Loads the interface's data and builds its layers from it: the HUD, the catalogue's panels, the
 * screens outside the catalogue and the window manager. Load stores one layout per catalogue row,
 * and Panel uses the row's index to bring the two together in a PanelBuilder. That builder then
 * goes to the panel's wiring function, or to Bare when nothing more is wired. The layouts are held
 * by reference and must outlive the InterfaceBuilder.
 */
#include "scenes/InterfaceBuilder.h"

#include "platform/scene/Scene.h"
#include "scenes/BoostPanelsWiring.h"
#include "scenes/BoosterPanelWiring.h"
#include "scenes/GoldWorkersPanelWiring.h"
#include "scenes/HudBuilder.h"
#include "scenes/OfficePanelWiring.h"
#include "scenes/PrestigePanelWiring.h"
#include "scenes/ProducerPanelWiring.h"
#include "scenes/QuestsPanelWiring.h"
#include "scenes/SettingsPanelsWiring.h"
#include "scenes/StatsPanelWiring.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/UiLayoutReader.h"
#include "ui/UI_Card_Departure.h"
#include "ui/UI_Card_Entry.h"
#include "ui/UI_Windows.h"

namespace tw {

InterfaceLayouts InterfaceLayouts::Load(const std::string& dataFolder) {
    InterfaceLayouts layouts;
    layouts.hud = UiLayoutReader::Load(dataFolder + "/ui/hud.json");
    layouts.message = UiLayoutReader::Load(dataFolder + "/ui/panel_message.json");
    layouts.gamesService = UiLayoutReader::Load(dataFolder + "/ui/games_service.json");
    layouts.prestigeReset = UiLayoutReader::Load(dataFolder + "/ui/panel_prestige_reset.json");
    layouts.questGoals = QuestGoals::Load(dataFolder + "/quests.json");
    layouts.tutorial = UiLayoutReader::Load(dataFolder + "/ui/tutorial.json");
    layouts.tutorialScript = TutorialScript::Load(dataFolder + "/" + TutorialBuilder::kScriptFile);
    // The order is a contract: the layout read for row 3 becomes panels[3], the index Panel uses
    // after finding the row. Sorting the list or skipping a row would give panels the wrong
    // layout.
    for (const UiPanelRow& row : UiPanelCatalogue::Rows()) {
        layouts.panels.push_back(
            UiLayoutReader::Load(dataFolder + "/ui/" + std::string(row.layout)));
    }
    return layouts;
}

void InterfaceBuilder::Build() {
    HudBuilder(scene_, layouts_.hud).Build();
    BuildPanels();
    BuildMessagePanel();
    BuildGamesServiceScreen();
    BuildPrestigeResetPanel(scene_, layouts_.prestigeReset);
    // Created after the HUD and the panels, so code that wires those cannot count on
    // UI_Windows::Instance() yet.
    scene_.CreateObject("UI_Windows").AddComponent<UI_Windows>();
}

// The name must match exactly, including case: "goldWorkers" starts with a small letter, "Office"
// with a capital. An unknown name throws logic_error, and a row with no loaded layout throws
// out_of_range from at().
PanelBuilder InterfaceBuilder::Panel(std::string_view field) const {
    const auto& rows = UiPanelCatalogue::Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].field == field) return PanelBuilder(scene_, layouts_.panels.at(i), rows[i]);
    }
    throw std::logic_error("no panel row " + std::string(field));
}

// A panel with content replaces its line with a call to its own wiring, which
// builds it through Panel(field) and then finds its elements by name.
void InterfaceBuilder::BuildPanels() {
    WireProducerPanel(Panel("Producer"));
    BuildParkingPanel();
    BuildBoothPanel<UI_Panel_Entrance, UI_Card_Entry>("Entrance");
    BuildBoothPanel<UI_Panel_Departure, UI_Card_Departure>("Departure");
    BuildRestAreaPanel();
    WireOfficePanel(Panel("Office"));
    WireStatsPanel(Panel("Stats"));
    WireQuestsPanel(Panel("Quests"), layouts_.questGoals);
    BoostPanelsWiring::Ladder(Panel("x2AD"));
    BoostPanelsWiring::Investor(Panel("Investor"));
    // Offers takes a lookup in place of one finished builder, so it can ask for panels by field
    // name itself.
    BoostPanelsWiring::Offers([this](std::string_view field) { return Panel(field); });
    WireBoosterPanel(Panel("Booster"));
    BoostPanelsWiring::Store(Panel("Store"));
    BoostPanelsWiring::Reward(Panel("Reward"));
    WirePrestigePanel(Panel("Prestige"), scene_);
    BoostPanelsWiring::Welcome(Panel("Welcome"));
    WireGoldWorkersPanel(Panel("goldWorkers"));
    SettingsPanelsWiring::Settings(Panel("Settings"));
    SettingsPanelsWiring::Language(Panel("Language"));
    SettingsPanelsWiring::Numbers(Panel("Numbers"));
    Bare<UI_Panel_FAQ>("FAQ");
    SettingsPanelsWiring::Rate(Panel("Rate"));
    Bare<UI_Panel_Debug>("Debug");
}

}  // namespace tw
