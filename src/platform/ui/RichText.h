#pragma once
// The label markup the game writes:
//   <sprite=N>          icon N (0 money, 1 gems) in the text flow
//   <color=#RRGGBB>     colour, also #RRGGBBAA; </color> restores the outer one
//   <size=P%>           size relative to the label's; </size> restores
// A tag left open lasts to the end. Colour and size nest independently, like
// separate stacks. Anything else between < and > (unknown or malformed tags)
// is ordinary text; a closing tag with nothing open is dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace tw {

struct RichTextRun {
    std::string text;           // empty for a sprite
    int sprite = -1;            // icon index, or -1 for text
    std::optional<Vec4> color;  // none: the label's own colour
    float relativeSize = 1.0f;  // times the label's font size

    friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

// Text runs of one style are merged; a string without visible text gives no runs.
std::vector<RichTextRun> ParseRichText(std::string_view text);

// "#RRGGBB" or "#RRGGBBAA" (either case) as RGBA 0..1.
std::optional<Vec4> ParseHexColor(std::string_view hex);

}  // namespace tw
