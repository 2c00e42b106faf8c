#pragma once
#include "platform/ui/UiComponent.h"

namespace tw {

// Clips the element's descendants to its rect, for drawing and for the hit
// test (a scroll area's viewport: rows scrolled out of sight cannot be pressed).
class UiMask : public UiComponent {
protected:
    void DescribeTo(UiNode& node) override;
};

}  // namespace tw
