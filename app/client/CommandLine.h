#pragma once
#include <optional>

#include "ClientOptions.h"

namespace tw {

// Reads the command line. Returns the exit code when the program should stop
// at once: 0 after --help or --version, 2 for a bad option (with a message on
// stderr).
std::optional<int> ParseCommandLine(int argc, char** argv, ClientOptions& options);

}  // namespace tw
