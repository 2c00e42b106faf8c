#pragma once
// One line of a script, read and checked (see ScriptReader for the format):
// an interface command, or one of the script's own actions.
#include <cstdint>
#include <string>

#include "ui/UiCommand.h"

namespace tw {

struct ScriptAction {
    enum class Kind { Command, Away, Restart, Seed, Dump, Quit };

    Kind kind = Kind::Command;
    int line = 0;
    double at = -1.0;      // game seconds to wait for first (from "@TIME"); -1: none
    UiCommand command;     // Command: tap, press, hold, back, wait, open, dump
    double seconds = 0.0;  // away, restart
    std::string file;      // dump
    std::uint64_t seed = 0;
};

}  // namespace tw
