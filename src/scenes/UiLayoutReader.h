#pragma once
// Reads an interface layout file. Every element needs a unique "name", a
// "pivot", a "position", a "size" and either "anchor" (one point) or
// "anchorMin" and "anchorMax"; "image", "label", "group" and "children" are
// optional; a label may add "autoSize" ([min, max]) and "wrap" (true). Colours are "#RRGGBB" or
// "#RRGGBBAA". An unknown key, a value of the wrong kind or a repeated name throws DataError naming
// file and field.
#include <string>

#include "scenes/UiLayout.h"

namespace tw {

class JsonReader;

class UiLayoutReader {
public:
    static UiLayout Load(const std::string& path);
    static UiLayout Read(const JsonReader& root);

private:
    static UiLayout::Element ReadElement(const JsonReader& r, std::vector<std::string>& names);
};

}  // namespace tw
