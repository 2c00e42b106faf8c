#pragma once
#include <string>

#include "platform/core/Math.h"

namespace tw {

// Writes what was drawn into the current back buffer as a PNG. Returns an
// error message, empty on success.
std::string WriteScreenshot(const std::string& path, glm::ivec2 size);

}  // namespace tw
