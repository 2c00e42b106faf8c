#pragma once
// Which outside addresses the game may hand to the system's opener.
#include <string>

namespace tw {

// http://… and https://… with something after the slashes, or mailto:…, in
// any letter case; no control characters anywhere.
bool IsOpenableAddress(const std::string& address);

}  // namespace tw
