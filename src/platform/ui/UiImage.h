#pragma once
#include <string>

#include "platform/ui/UiGraphic.h"

namespace tw {

// How much of a filled image shows: horizontal fills from the left, vertical
// from the bottom, radial clockwise from the top.
enum class UiFillMethod { None, Horizontal, Vertical, Radial };

class UiImage : public UiGraphic {
public:
    std::string picture;  // picture id the client resolves; empty draws a plain rect
    UiFillMethod fillMethod = UiFillMethod::None;
    float fillAmount = 1.0f;

    // fillAmount limited to 0..1 (1 when the image is not filled).
    float VisibleFill() const;
};

}  // namespace tw
