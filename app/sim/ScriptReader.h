#pragma once
// Reads a script: one action a line, run in order; "#" starts a comment. The
// one reader of what the simulator plays: --script files, and the lines of
// --do and --commands.
//
//   [@TIME] ACTION ARGUMENTS
//
// ACTION is an interface command (ui/UiCommand.h: tap BUILDING, press BUTTON,
// hold BUTTON SECONDS, back, wait SECONDS, open PANEL [INDEX], dump) or one
// of the script's own:
//
//   away DURATION        the game goes to the background and comes back after that time
//   restart [DURATION]   quit (the game saves), stay away that long, start again from the save
//   seed N               the random numbers continue from seed N
//   dump FILE            write the state of the game as JSON (plain "dump": the shown panels)
//   quit                 quit the game (it saves) and end the run
//
// SECONDS, DURATION and TIME are a number with an optional unit: 90, 90s, 2.5m, 3h.
// "@TIME" first waits until that much game time has passed since the start.
// While a script waits (wait, @TIME), an automatic player takes its turns.
// Every line is checked before anything runs: an unknown action, a bad number,
// a missing or extra argument or a time earlier than the script has reached
// throws ScriptError naming the source and line ("play.tws:3: ...").
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScriptAction.h"

namespace tw {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptReader {
public:
    // `name` tells where the lines come from in messages (a file, "--do").
    static std::vector<ScriptAction> Read(std::istream& in, const std::string& name);
    // Reads the file ("-": the standard input); one that cannot be opened is a ScriptError too.
    static std::vector<ScriptAction> ReadFile(const std::string& path);
    // Each line a --do option gave, in order: "--do:2" is the second.
    static std::vector<ScriptAction> ReadLines(const std::vector<std::string>& lines);
};

}  // namespace tw
