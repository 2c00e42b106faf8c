#pragma once
#include <string>

namespace tw {

// Folder of the game's data files, the first that holds them of: the installed
// folder beside the program (<prefix>/share/torqueworks for <prefix>/bin/torqueworks),
// $TORQUEWORKS_DATA_DIR, the source tree's data/ (a program run from its build folder).
std::string DataDir();
// A file under the data folder, e.g. DataPath("economy.json").
std::string DataPath(const std::string& relative);
// DataDir() and how it was found, for --help: "/usr/share/torqueworks (beside the program)".
std::string DataDirSummary();

// The installed data folder for a program at `program` ("/usr/bin/torqueworks" ->
// "/usr/share/torqueworks"); empty for a path with no folder above its own.
std::string InstalledDataDir(const std::string& program);

}  // namespace tw
