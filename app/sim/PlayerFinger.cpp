#include "PlayerFinger.h"

#include "ui/UiCommands.h"

namespace tw {

// The press puts no finger on a button that is not shown, grey or covered.
bool PlayerFinger::Press(UiCommands& commands, const std::string& button) {
    return commands.Press(button).ok;
}

bool PlayerFinger::Open(UiCommands& commands, const std::string& building) {
    const UiCommandResult tapped = commands.Tap(building);
    return tapped.ok && tapped.text.find(": shown ") != std::string::npos;
}

}  // namespace tw
