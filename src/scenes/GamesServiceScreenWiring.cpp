// The games service's screen: its own layer over the panels, hidden until
// the service is asked to show it.
#include <string>

#include "platform/ui/UiViewGroup.h"
#include "scenes/InterfaceBuilder.h"
#include "scenes/PanelControls.h"
#include "scenes/UiLayoutBuilder.h"
#include "services/GamesServiceScreen.h"

namespace tw {

void InterfaceBuilder::BuildGamesServiceScreen() const {
    UiLayoutBuilder ui(scene_, layouts_.gamesService);
    GameObject& root = ui.Build();
    root.AddComponent<UiViewGroup>().SetShown(false);
    GamesServiceScreen& screen = root.AddComponent<GamesServiceScreen>();
    for (std::size_t i = 0; i < GamesServiceScreen::kRows; ++i) {
        const std::string card = "card_" + std::to_string(i);
        GamesServiceScreen::Row& row = screen.rows[i];
        row.text_name = ui.Element(card + "/text_name").AddComponent<LocalizedLabel>();
        row.text_state = ui.Element(card + "/text_state").AddComponent<LocalizedLabel>();
        row.img_unlocked = ui.Element(card + "/img_unlocked");
    }
    OnPress(ui.Component<UiButton>("button_close"), &screen, [&screen] { screen.Hide(); });
}

}  // namespace tw
