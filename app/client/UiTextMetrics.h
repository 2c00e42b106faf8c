#pragma once
#include "Fonts.h"
#include "RichTextLayout.h"

namespace tw {

// Text widths in points with the label faces the interface draws with.
class UiTextMetrics : public TextMetrics {
public:
    UiTextMetrics(const Fonts& fonts, float pixelsPerPoint)
        : fonts_(fonts), pixelsPerPoint_(pixelsPerPoint) {}

    float Width(std::string_view text, float points) const override;
    ImFont* FontFor(float points) const { return fonts_.label(points * pixelsPerPoint_); }

private:
    const Fonts& fonts_;
    float pixelsPerPoint_;
};

}  // namespace tw
