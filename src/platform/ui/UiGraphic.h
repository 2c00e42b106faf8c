#pragma once
#include "platform/core/Math.h"
#include "platform/ui/UiComponent.h"

namespace tw {

// Something drawn in an element's rect: a tint and whether it catches the pointer.
class UiGraphic : public UiComponent {
public:
    Vec4 color{1.0f};  // RGBA 0..1
    bool raycastTarget = true;

protected:
    void DescribeTo(UiNode& node) override;
};

}  // namespace tw
