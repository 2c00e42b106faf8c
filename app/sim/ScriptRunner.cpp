/*
 * Plays script actions on a session in order until they run out, a quit action comes or a quit
 * signal arrives. Run first waits for an action's "@TIME", then Do passes it to the session, its
 * interface commands or StateDump. The results of interface commands go through Note, which prints
 * them and counts the failed ones.
 */
#include "ScriptRunner.h"

#include <ostream>

#include "SimSession.h"
#include "StateDump.h"
#include "platform/services/QuitSignals.h"
#include "ui/UiCommands.h"

namespace tw {

using Kind = ScriptAction::Kind;

ScriptRunner::ScriptRunner(SimSession& session, std::string source, Outputs outputs)
    : session_(session), source_(std::move(source)), outputs_(outputs) {}

bool ScriptRunner::Run(const std::vector<ScriptAction>& actions) {
    for (const ScriptAction& action : actions) {
        // The signal is looked at between actions, so one that arrives during an action takes
        // effect before the next, and Run returns false.
        if (QuitSignals::Received() != 0) break;
        // `at` counts from the start but Advance takes a span: "@90" reached at 60 s advances 30
        // s.
        if (action.at >= 0.0) session_.Advance(action.at - session_.GameSeconds());
        if (action.kind == Kind::Quit) {
            session_.Quit();
            outputs_.out.flush();
            return true;
        }
        Do(action);
    }
    outputs_.out.flush();
    return false;
}

void ScriptRunner::Do(const ScriptAction& action) {
    switch (action.kind) {
        case Kind::Command:
            // A wait's frames run in the session, where a player takes its
            // turns; the wait of no time left says what is shown.
            if (action.command.kind == UiCommand::Kind::Wait) {
                session_.Advance(action.command.seconds);
                Note(action, session_.commands().Wait(0.0));
                break;
            }
            Note(action, session_.commands().Run(action.command));
            break;
        case Kind::Away:
            session_.Pause(action.seconds);
            break;
        case Kind::Restart:
            session_.Restart(action.seconds);
            break;
        case Kind::Seed:
            session_.Reseed(action.seed);
            break;
        case Kind::Dump:
            StateDump::Write(session_, action.file);
            break;
        case Kind::Quit:
            break;  // handled by Run
    }
}

void ScriptRunner::Note(const ScriptAction& action, const UiCommandResult& result) {
    // The text of a dump is what the script asked for, so it is printed without echo too.
    if (outputs_.echo || action.command.kind == UiCommand::Kind::Dump)
        outputs_.out << result.text << "\n";
    if (result.ok) return;
    ++unanswered_;
    outputs_.report << source_ << ":" << action.line << ": " << result.text << "\n";
}

}  // namespace tw
