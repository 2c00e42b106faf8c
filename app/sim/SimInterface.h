#pragma once
// The interface commands the simulator plays with: tap a building, press or
// hold a button by its object name, the back key. A button is pressed only
// when it is interactable, as a finger would find it; anything else changes
// nothing and says why.
#include <string>

namespace tw {

class SimSession;

enum class CommandResult { Done, Missing, Refused };

class SimInterface {
public:
    explicit SimInterface(SimSession& session) : session_(session) {}

    CommandResult Tap(const std::string& name);
    CommandResult Press(const std::string& name);
    // Down now, up after `seconds` of game time (hold helpers repeat meanwhile).
    CommandResult Hold(const std::string& name, double seconds);
    void Back();

    static const char* Explain(CommandResult result);

private:
    SimSession& session_;
};

}  // namespace tw
