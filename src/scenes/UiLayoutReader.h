#pragma once
// Reads an interface layout file (data/ui/README.md lists the keys). Every
// element needs a unique "name" (no '/'), a "pivot", a "position", a "size"
// and either "anchor" (one point) or "anchorMin" and "anchorMax"; the widgets,
// "group", "active", "mask", "repeat" and "children" are optional. Names are
// unique in the layer, and within a repeated element in each copy. Colours are
// "#RRGGBB" or "#RRGGBBAA". An unknown key, a value of the wrong kind or out of
// range, or a repeated name throws DataError naming file and field.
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
    static void ReadGeometry(const JsonReader& r, UiLayout::Element& e);
};

}  // namespace tw
