/*
 * Measures text, unwrapped, in the face FontFor picks for drawing; without a font the width is 0.
 */
#include "UiTextMetrics.h"

#include <cfloat>

namespace tw {

float UiTextMetrics::Width(std::string_view text, float points) const {
    ImFont* font = FontFor(points);
    if (font == nullptr || text.empty()) return 0.0f;
    return font->CalcTextSizeA(points, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

}  // namespace tw
