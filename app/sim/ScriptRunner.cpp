#include "ScriptRunner.h"

#include <ostream>

#include "SimSession.h"
#include "StateDump.h"
#include "platform/services/QuitSignals.h"
#include "ui/UiCommands.h"

namespace tw {

using Kind = ScriptAction::Kind;

ScriptRunner::ScriptRunner(SimSession& session, std::string fileName, std::ostream& report)
    : session_(session), fileName_(std::move(fileName)), report_(report) {}

bool ScriptRunner::Run(const std::vector<ScriptAction>& actions) {
    for (const ScriptAction& action : actions) {
        if (QuitSignals::Received() != 0) return false;
        if (action.at >= 0.0) session_.Advance(action.at - session_.GameSeconds());
        if (action.kind == Kind::Quit) {
            session_.Quit();
            return true;
        }
        Do(action);
    }
    return false;
}

void ScriptRunner::Do(const ScriptAction& action) {
    switch (action.kind) {
        case Kind::Wait:
            session_.Advance(action.seconds);
            break;
        case Kind::Tap:
            Note(action, session_.commands().Tap(action.target));
            break;
        case Kind::Press:
            Note(action, session_.commands().Press(action.target));
            break;
        case Kind::Hold:
            Note(action, session_.commands().Hold(action.target, action.seconds));
            break;
        case Kind::Back:
            Note(action, session_.commands().Back());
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
            StateDump::Write(session_, action.target);
            break;
        case Kind::Quit:
            break;  // handled by Run
    }
}

void ScriptRunner::Note(const ScriptAction& action, const UiCommandResult& result) {
    if (result.ok) return;
    ++unanswered_;
    report_ << fileName_ << ":" << action.line << ": " << result.text << "\n";
}

}  // namespace tw
