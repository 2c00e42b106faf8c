/*
 * Switches a purchase's button, checkmark and labels between their buyable and finished looks;
 * parts that are not set are skipped.
 */
#include "ui/PurchaseButton.h"

namespace tw {

namespace {

void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Labels are hidden through their game object, so a missing label becomes a null that SetShown
// ignores.
GameObject* ObjectOf(const Ref<UiLabel>& label) {
    UiLabel* l = label.Get();
    return l != nullptr ? &l->gameObject() : nullptr;
}

}  // namespace

void PurchaseButton::Show(bool lastLevel, bool enabled) const {
    // lastLevel wins over enabled: a finished purchase stays disabled however much money there is.
    if (UiButton* b = button.Get()) b->interactable = !lastLevel && enabled;
    SetShown(checkmark.Get(), lastLevel);
    SetShown(ObjectOf(caption), !lastLevel);
    SetShown(ObjectOf(price), !lastLevel);
}

}  // namespace tw
