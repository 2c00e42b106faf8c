#pragma once
// The automatic players' finger on the interface commands: a button is
// pressed only when the screen shows it pressable (shown, interactable, not
// covered), as a person presses no grey button; a tap tells whether it
// opened a panel.
#include <string>

namespace tw {

class UiCommands;

class PlayerFinger {
public:
    // True when the button could be pressed and the game took the press.
    static bool Press(UiCommands& commands, const std::string& button);
    // True when the tap on the building opened a panel.
    static bool Open(UiCommands& commands, const std::string& building);
};

}  // namespace tw
