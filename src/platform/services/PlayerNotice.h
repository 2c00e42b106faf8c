#pragma once
// A message for the player about their progress: a localisation key and the
// values its text names, so that it reads in the language shown when the
// player reads it (a damaged save is found before any language is chosen).
#include <string>
#include <utility>
#include <vector>

namespace tw {

class Localization;

struct PlayerNotice {
    std::string key;
    std::vector<std::pair<std::string, std::string>> values;  // parameter name, value

    bool operator==(const PlayerNotice&) const = default;
    // The text in the language of `localization`; without one, the key and its values.
    std::string Text(const Localization* localization) const;
};

}  // namespace tw
