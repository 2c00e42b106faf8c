#pragma once
// Plays a read script on a session, action by action; taps, presses, holds and
// the back key go through the interface commands, as a player's would.
// Commands that change nothing (a button not interactable or covered, a name
// not shown) are reported on `report` with the script's file and line, and
// counted; the script goes on.
#include <iosfwd>
#include <string>
#include <vector>

#include "ScriptAction.h"

namespace tw {

class SimSession;
struct UiCommandResult;

class ScriptRunner {
public:
    ScriptRunner(SimSession& session, std::string fileName, std::ostream& report);

    // Runs every action, or up to a quit signal; true when the script ended with
    // quit (the game has saved).
    bool Run(const std::vector<ScriptAction>& actions);
    int unanswered() const { return unanswered_; }

private:
    void Do(const ScriptAction& action);
    void Note(const ScriptAction& action, const UiCommandResult& result);

    SimSession& session_;
    std::string fileName_;
    std::ostream& report_;
    int unanswered_ = 0;
};

}  // namespace tw
