#pragma once
#include "platform/scene/Component.h"

namespace tw {

// The parking sign: a tap opens the parking panel once the start tutorial is
// over (or at the steps that ask for it).
class Parking_Sign : public Component {
public:
    static constexpr int kTutorialStep = 17;
    static constexpr int kTutorialLastStep = 21;  // the panel closes at 22

    bool uiTouched = false;

    void OnTap() override;
};

}  // namespace tw
