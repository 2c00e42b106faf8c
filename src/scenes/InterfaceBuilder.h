#pragma once
// Builds MainScene's interface: the HUD's layer, every panel of the window
// manager's catalogue from its layout (PanelBuilder) and the window manager.
// A panel with content has its own wiring function (see BuildPanels); the
// others are built bare, with their title and close button.
#include <string>
#include <string_view>
#include <vector>

#include "scenes/PanelBuilder.h"
#include "scenes/TutorialScript.h"
#include "scenes/UiLayout.h"
#include "ui/QuestGoals.h"

namespace tw {

class Scene;

struct InterfaceLayouts {
    UiLayout hud;
    std::vector<UiLayout> panels;  // by catalogue row
    UiLayout message;              // the warning box, outside the catalogue
    UiLayout gamesService;         // the games service's screen, outside the catalogue
    UiLayout prestigeReset;        // the prestige announcement, outside the catalogue
    QuestGoals questGoals;         // data/quests.json
    UiLayout tutorial;             // the tutorial's dialogue, over the panels
    TutorialScript tutorialScript;

    // data/ui/hud.json, every panel's layout, the quest goals and the tutorial under the data
    // folder.
    static InterfaceLayouts Load(const std::string& dataFolder);
};

class InterfaceBuilder {
public:
    InterfaceBuilder(Scene& scene, const InterfaceLayouts& layouts)
        : scene_(scene), layouts_(layouts) {}

    void Build();

private:
    void BuildPanels();
    void BuildMessagePanel() const;
    void BuildGamesServiceScreen() const;
    void BuildParkingPanel() const;
    void BuildRestAreaPanel() const;
    template <class P, class Card>
    void BuildBoothPanel(std::string_view field) const;
    PanelBuilder Panel(std::string_view field) const;
    template <class P>
    P& Bare(std::string_view field) const {
        return Panel(field).Build<P>();
    }

    Scene& scene_;
    const InterfaceLayouts& layouts_;
};

}  // namespace tw
