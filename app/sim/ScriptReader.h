#pragma once
// Reads a script: one action a line, run in order; "#" starts a comment.
//
//   [@TIME] ACTION ARGUMENTS
//
//   wait DURATION        let game time pass
//   tap NAME             tap a building (F_Producer_0, F_Office, Parking_Sign, ...)
//   press NAME           press a shown button by name (button_close, panel_Office/button_close)
//   hold NAME DURATION   hold the button down, then let it go
//   back                 the back key
//   away DURATION        the game goes to the background and comes back after that time
//   restart [DURATION]   quit (the game saves), stay away that long, start again from the save
//   seed N               the random numbers continue from seed N
//   dump FILE            write the state of the game as JSON
//   quit                 quit the game (it saves) and end the run
//
// DURATION and TIME are a number with an optional unit: 90, 90s, 2.5m, 3h.
// "@TIME" first waits until that much game time has passed since the start.
// Every line is checked before anything runs: an unknown action, a bad number,
// a missing or extra argument or a time earlier than the script has reached
// throws ScriptError naming the file and line.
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
    static std::vector<ScriptAction> Read(std::istream& in, const std::string& fileName);
    // Reads the file; a file that cannot be opened is a ScriptError too.
    static std::vector<ScriptAction> ReadFile(const std::string& path);
};

}  // namespace tw
