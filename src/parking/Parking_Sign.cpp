/*
 * Opens the panel only after both the touch rule and the tutorial step allow it.
 */
#include "parking/Parking_Sign.h"

#include "factory/FloorBoosts.h"

namespace tw {

void Parking_Sign::OnTap() {
    if (!TapRule::Allows(uiTouched)) return;
    if (!TutorialAllowsPanel(kTutorialStep, kTutorialLastStep)) return;
    TapAnswer::On(gameObject());
    OpenParkingPanel();
}

}  // namespace tw
