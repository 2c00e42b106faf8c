#pragma once
// Places a label's rich-text runs in its box: words wrap at spaces (and
// between Chinese, Japanese or Korean characters, but not inside a katakana
// word nor before a closing mark such as 。or ！) to the box's width, '\n' breaks a line, lines
// stack from the top and the block is aligned in the box as the label says. Icons are squares of
// their run's size. Within a line, pieces of different sizes share a baseline. Runs of no size (or
// a size that is not a number) take no room and are not drawn. All in pixels, relative to the box's
// top-left corner; no drawing, so tests need no GPU.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiLabel.h"

namespace tw {

// Text widths at a pixel size; the client measures with its fonts.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float Width(std::string_view text, float pixels) const = 0;
};

struct PlacedRun {
    std::string text;  // empty for an icon
    int sprite = -1;
    std::optional<Vec4> color;
    float pixels = 0.0f;  // font size, or the icon's side
    Vec2 position{0.0f};  // top-left
    float width = 0.0f;
};

struct TextBlock {
    std::vector<PlacedRun> runs;
    Vec2 size{0.0f};      // of the whole block
    float pixels = 0.0f;  // the label's size the block was laid out at
    bool fits = true;     // no line wider than the box and not taller than it
};

class RichTextLayout {
public:
    // Icon side and advance, in font sizes: the icon stands a little proud of the text.
    static constexpr float kIconSize = 1.1f;
    static constexpr float kIconAdvance = 1.2f;
    static constexpr float kLineSpacing = 1.15f;
    static constexpr float kAscent = 0.8f;  // of a line, above the baseline

    explicit RichTextLayout(const TextMetrics& metrics) : metrics_(metrics) {}

    TextBlock Layout(const std::vector<RichTextRun>& runs, float pixels, Vec2 box,
                     UiTextAlign align, bool wrap = true) const;
    // The largest whole pixel size from minPixels to maxPixels whose block
    // fits the box; minPixels when none does.
    TextBlock LayoutToFit(const std::vector<RichTextRun>& runs, float minPixels, float maxPixels,
                          Vec2 box, UiTextAlign align, bool wrap = true) const;
    // A label's text as the interface draws it in `box`, with `perUnit` of the
    // metrics' units to a layout unit: at its size, or fitted with autoSize.
    TextBlock Label(const UiLabel& label, float perUnit, Vec2 box) const;

private:
    struct Line {
        std::vector<PlacedRun> runs;
        float width = 0.0f;
        float tallest = 0.0f;
    };
    void Append(std::vector<Line>& lines, PlacedRun piece, float boxWidth, bool wrap) const;
    float Advance(const PlacedRun& piece) const;
    void TrimEnd(Line& line) const;

    const TextMetrics& metrics_;
};

}  // namespace tw
