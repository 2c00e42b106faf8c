#pragma once

namespace tw {

// The version shown in --version and on the settings panel.
const char* GameVersion();

}  // namespace tw
