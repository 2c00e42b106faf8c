#include "PlayerFinger.h"

#include "ui/UiCommands.h"

namespace tw {

bool PlayerFinger::Press(UiCommands& commands, const std::string& button) {
    Vec2 point;
    std::string why;
    return commands.ScreenPointOfButton(button, point, why) && commands.Press(button).ok;
}

bool PlayerFinger::Open(UiCommands& commands, const std::string& building) {
    const UiCommandResult tapped = commands.Tap(building);
    return tapped.ok && tapped.text.find(": shown ") != std::string::npos;
}

}  // namespace tw
