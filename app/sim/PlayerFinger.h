#pragma once
// The automatic players' finger on the interface commands: a button is
// pressed only when the screen shows it pressable (shown, interactable, not
// covered, on the screen), as a person presses no grey button. A panel that
// appeared since the finger last looked (opened by its own press or tap, or
// by the game) is let slide into place first, as a person waits for it to
// stop moving, and one it closed (by the back key or a button that closes
// it) is let leave the screen. A tap tells whether it opened a panel.
#include <string>
#include <utility>

namespace tw {

class SimSession;
class UiCommands;

class PlayerFinger {
public:
    static constexpr double kSlideSeconds = 0.5;  // the panels slide in over 0.4 s
    static constexpr double kLeaveSeconds = 0.6;  // and are hidden half a second after closing

    explicit PlayerFinger(SimSession& session) : session_(session) {}

    // True when the button could be pressed and the game took the press.
    bool Press(const std::string& button);
    // True when the tap on the building opened a panel.
    bool Open(const std::string& building);
    // The back key: closes the panel in front, and waits for it to leave.
    void Back();
    // Why the last press was refused ("not interactable", "not shown", ...).
    const std::string& refusal() const { return refusal_; }

    // Whether `layer` is among the shown panels ("panel_A panel_B", "no panel").
    static bool Lists(const std::string& shown, const std::string& layer);

private:
    using Tracked = std::pair<int, int>;  // the window manager's two panel indices
    static Tracked TrackedPanels();
    static bool Closes(const Tracked& before, const Tracked& after);
    UiCommands& commands();
    // Waits out the slide of a panel shown since the finger last looked.
    void Settle();

    SimSession& session_;
    std::string settled_ = "no panel";  // the panels shown, in place, when it last looked
    Tracked settledTracked_{-1, -1};    // what the window manager tracked then
    std::string refusal_;
};

}  // namespace tw
