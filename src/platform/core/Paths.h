#pragma once
#include <string>

namespace tw {

// Folder of the game's data files: $TORQUEWORKS_DATA_DIR, else the source tree's data/.
std::string DataDir();
// A file under the data folder, e.g. DataPath("economy.json").
std::string DataPath(const std::string& relative);

}  // namespace tw
