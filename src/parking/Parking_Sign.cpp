#include "parking/Parking_Sign.h"

#include "factory/FloorBoosts.h"

namespace tw {

void Parking_Sign::OnTap() {
    if (!TapRule::Allows(uiTouched)) return;
    const int step = TutorialStartStep();
    if (step != -2 && step != kTutorialStep) return;
    TapAnswer::On(gameObject());
    OpenParkingPanel();
}

}  // namespace tw
