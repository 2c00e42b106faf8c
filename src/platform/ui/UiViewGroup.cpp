/*
 * Registers a view group with its node and switches opacity and input together.
 */
#include "platform/ui/UiViewGroup.h"

#include "platform/ui/UiNode.h"

namespace tw {

void UiViewGroup::DescribeTo(UiNode& node) { node.group = this; }

void UiViewGroup::SetShown(bool shown) {
    alpha = shown ? 1.0f : 0.0f;
    interactable = shown;
    blocksRaycasts = shown;
}

}  // namespace tw
