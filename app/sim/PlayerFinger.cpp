#include "PlayerFinger.h"

#include <sstream>

#include "SimSession.h"
#include "ui/UiCommands.h"

namespace tw {

namespace {

const std::string kNoPanel = "no panel";

// Whether `after` shows a panel that `before` did not.
bool Adds(const std::string& before, const std::string& after) {
    if (after == kNoPanel) return false;
    std::istringstream panels(after);
    for (std::string panel; panels >> panel;)
        if (!PlayerFinger::Lists(before, panel)) return true;
    return false;
}

}  // namespace

bool PlayerFinger::Lists(const std::string& shown, const std::string& layer) {
    return (" " + shown + " ").find(" " + layer + " ") != std::string::npos;
}

UiCommands& PlayerFinger::commands() { return session_.commands(); }

void PlayerFinger::Settle() {
    std::string shown = commands().ShownPanels();
    if (Adds(settled_, shown)) commands().Frames(kSlideSeconds);
    settled_ = std::move(shown);
}

// The press puts no finger on a button that is not shown, grey, covered or off the screen.
bool PlayerFinger::Press(const std::string& button) {
    Settle();
    const UiCommandResult pressed = commands().Press(button);
    const std::string said = "press " + button + ": ";
    refusal_ =
        pressed.ok ? "" : pressed.text.substr(pressed.text.rfind(said, 0) == 0 ? said.size() : 0);
    return pressed.ok;
}

bool PlayerFinger::Open(const std::string& building) {
    Settle();
    const UiCommandResult tapped = commands().Tap(building);
    return tapped.ok && tapped.text.find(": shown ") != std::string::npos;
}

void PlayerFinger::Back() {
    Settle();
    commands().Back();
    commands().Frames(kLeaveSeconds);
}

}  // namespace tw
