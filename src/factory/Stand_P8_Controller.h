#pragma once
// The test stand (producer 8): the body rides on the tester.
#include "factory/AnimatedStand.h"

namespace tw {

class Stand_P8_Controller : public AnimatedStand {
public:
    Ref<GameObject> tester;

    void MoveProdWithTester();

protected:
    HookHold HookHoldFor() const override { return {Vec3(-0.000434f, 0.00472f, 0.0f), true}; }
    void BindOperations(Animator& animator) override;
};

}  // namespace tw
