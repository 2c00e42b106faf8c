#include "GameVersion.h"

namespace tw {

const char* GameVersion() { return "0.1.0"; }

}  // namespace tw
