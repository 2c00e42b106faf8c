#include "PlayerFinger.h"

#include <sstream>

#include "SimSession.h"
#include "ui/UI_Windows.h"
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
    settledTracked_ = TrackedPanels();
}

// The press puts no finger on a button that is not shown, grey, covered or off the screen.
bool PlayerFinger::Press(const std::string& button) {
    Settle();
    const Tracked before = TrackedPanels();
    const UiCommandResult pressed = commands().Press(button);
    const std::string said = "press " + button + ": ";
    refusal_ =
        pressed.ok ? "" : pressed.text.substr(pressed.text.rfind(said, 0) == 0 ? said.size() : 0);
    if (pressed.ok && Closes(before, TrackedPanels())) commands().Frames(kLeaveSeconds);
    return pressed.ok;
}

PlayerFinger::Tracked PlayerFinger::TrackedPanels() {
    const UI_Windows* windows = UI_Windows::Instance();
    return windows != nullptr ? Tracked{windows->openedPanelIDX, windows->openedPanel_2_IDX}
                              : Tracked{-1, -1};
}

// A claim, continue or close button that closed its panel lets it leave, as the back key does.
bool PlayerFinger::Closes(const Tracked& before, const Tracked& after) {
    return (before.first != -1 && after.first == -1) || (before.second != -1 && after.second == -1);
}

bool PlayerFinger::Open(const std::string& building) {
    Settle();
    const UiCommandResult tapped = commands().Tap(building);
    return tapped.ok && tapped.text.find(": shown ") != std::string::npos;
}

// Every panel opens through the window manager: while it tracks the same
// panels as at the last look, nothing new can be sliding in to wait for.
void PlayerFinger::Back() {
    if (TrackedPanels() != settledTracked_) Settle();
    commands().Back();
    commands().Frames(kLeaveSeconds);
}

}  // namespace tw
