#pragma once
#include "platform/ui/UiComponent.h"

namespace tw {

// Opacity and input switches for an element and everything under it. The
// effective values multiply (alpha) and combine with AND (the flags) down the
// tree, up to a group that ignores its parents (UiCanvas::GroupStateOf).
// A panel is shown with all three on and hidden with alpha 0 and both off.
class UiViewGroup : public UiComponent {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void SetShown(bool shown);

protected:
    void DescribeTo(UiNode& node) override;
};

}  // namespace tw
