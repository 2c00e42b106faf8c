/*
 * Tracks the pressed state of a pointer control and answers whether it can be used right now.
 */
#include "platform/ui/UiSelectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"

namespace tw {

bool UiSelectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    const UiRect* rect = gameObject().GetComponent<UiRect>();
    return rect != nullptr && canvas().GroupStateOf(*rect).interactable;
}

void UiSelectable::DescribeTo(UiNode& node) { node.selectable = this; }

void UiSelectable::BeginPress(Vec2 screenPoint) {
    // Set before the hook runs, so an override of OnPointerDown already sees pressed() as true.
    pressed_ = true;
    OnPointerDown(screenPoint);
}

void UiSelectable::EndPress(bool click) {
    pressed_ = false;
    OnPointerUp(click);
}

}  // namespace tw
