#pragma once
// How the panels show a purchase: at its last level the button is disabled,
// its checkmark shown and its caption and price hidden; otherwise the
// checkmark is hidden, caption and price shown, and the button is enabled
// exactly when `enabled` (the money covers the price, and whatever else the
// purchase needs).
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"

namespace tw {

struct PurchaseButton {
    Ref<UiButton> button;
    Ref<GameObject> checkmark;
    Ref<UiLabel> caption;
    Ref<UiLabel> price;

    void Show(bool lastLevel, bool enabled) const;
};

}  // namespace tw
