#pragma once
#include "platform/core/Math.h"
#include "platform/ui/UiComponent.h"

namespace tw {

// Something drawn in an element's rect: a tint, whether it catches the pointer
// and whether it greys with a disabled control it belongs to (a pointing hand
// on a button, the chosen one of two tabs, keep their colours).
class UiGraphic : public UiComponent {
public:
    Vec4 color{1.0f};  // RGBA 0..1
    bool raycastTarget = true;
    bool dimsWithControl = true;

protected:
    void DescribeTo(UiNode& node) override;
};

}  // namespace tw
