#pragma once
// Plays read script actions on a session, one by one; the interface commands
// go through the session's UiCommands, as a player's taps and presses would.
// A command that changes nothing (a button not interactable or covered, a
// name not shown) is reported on `report` with the source and line, and
// counted; the script goes on. A plain "dump" prints the shown panels on
// `out`; with `echo`, every command's result goes there too, one a line.
#include <iosfwd>
#include <string>
#include <vector>

#include "ScriptAction.h"

namespace tw {

class SimSession;
struct UiCommandResult;

class ScriptRunner {
public:
    struct Outputs {
        std::ostream& report;
        std::ostream& out;
        bool echo = false;
    };

    ScriptRunner(SimSession& session, std::string source, Outputs outputs);

    // Runs every action, or up to a quit signal; true when the script ended with
    // quit (the game has saved).
    bool Run(const std::vector<ScriptAction>& actions);
    int unanswered() const { return unanswered_; }

private:
    void Do(const ScriptAction& action);
    void Note(const ScriptAction& action, const UiCommandResult& result);

    SimSession& session_;
    std::string source_;
    Outputs outputs_;
    int unanswered_ = 0;
};

}  // namespace tw
