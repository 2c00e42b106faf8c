#pragma once
// The stand of producer 7: fits nothing of its own; its clips show the work.
#include "factory/AnimatedStand.h"

namespace tw {

class Stand_P7_Controller : public AnimatedStand {
protected:
    HookHold HookHoldFor() const override { return {Vec3(-0.000434f, 0.00472f, 0.0f), true}; }
    void BindOperations(Animator& /*animator*/) override {}
};

}  // namespace tw
