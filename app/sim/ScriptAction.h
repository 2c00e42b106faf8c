#pragma once
// One line of a script, read and checked (see ScriptReader for the format).
#include <cstdint>
#include <string>

namespace tw {

struct ScriptAction {
    enum class Kind { Wait, Tap, Press, Hold, Back, Away, Restart, Seed, Dump, Quit };

    Kind kind = Kind::Wait;
    int line = 0;
    double at = -1.0;      // game seconds to wait for first (from "@TIME"); -1: none
    double seconds = 0.0;  // wait, hold, away, restart
    std::string target;    // building or button name, dump file
    std::uint64_t seed = 0;
};

}  // namespace tw
