#pragma once
// Every text the localisation tables hold, in every language: the font
// atlas bakes the glyphs of these (beside the basic Latin range), so any
// translated text, and each language's name on the language panel, draws.
#include <string>
#include <vector>

namespace tw {

std::vector<std::string> FontTexts(const std::string& localeFolder);

}  // namespace tw
