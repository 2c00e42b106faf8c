#include "platform/core/Paths.h"

#include <cstdlib>

namespace tw {

std::string DataDir() {
    const char* dir = std::getenv("TORQUEWORKS_DATA_DIR");
    if (dir != nullptr && *dir != '\0') return dir;
    return TW_DATA_DIR;
}

std::string DataPath(const std::string& relative) { return DataDir() + "/" + relative; }

}  // namespace tw
