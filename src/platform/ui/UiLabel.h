#pragma once
// A text element. With `richText` the text may carry the tags of RichText.h;
// Runs() gives the styled pieces (parsed again only when the text changes).
// With `autoSize` the client fits the text between fontSizeMin and fontSizeMax;
// with `wordWrap` lines break at spaces to the rect's width.
#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/UiGraphic.h"

namespace tw {

enum class UiTextAlign {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

class UiLabel : public UiGraphic {
public:
    std::string text;
    float fontSize = 36.0f;
    UiTextAlign alignment = UiTextAlign::Center;
    bool richText = true;
    bool autoSize = false;
    bool wordWrap = true;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;

    const std::vector<RichTextRun>& Runs() const;

private:
    mutable std::string parsedText_;
    mutable bool parsedRich_ = false;
    mutable bool parsed_ = false;
    mutable std::vector<RichTextRun> runs_;
};

}  // namespace tw
