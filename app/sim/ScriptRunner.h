#pragma once
// Plays a read script on a session, action by action. Commands that change
// nothing (a button not interactable, a name not shown) are reported on
// `report` with the script's file and line, and counted; the script goes on.
#include <iosfwd>
#include <string>
#include <vector>

#include "ScriptAction.h"
#include "SimInterface.h"

namespace tw {

class SimSession;

class ScriptRunner {
public:
    ScriptRunner(SimSession& session, std::string fileName, std::ostream& report);

    // Runs every action, or up to a quit signal; true when the script ended with
    // quit (the game has saved).
    bool Run(const std::vector<ScriptAction>& actions);
    int unanswered() const { return unanswered_; }

private:
    void Do(const ScriptAction& action);
    void Note(const ScriptAction& action, CommandResult result);

    SimSession& session_;
    SimInterface interface_;
    std::string fileName_;
    std::ostream& report_;
    int unanswered_ = 0;
};

}  // namespace tw
