#pragma once
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tw {

// Turns its object about the y axis from its initial angles.
class Rotate : public Component {
public:
    float degreesPerSecond = 100.0f;

    void Start() override;
    void Update() override;

private:
    Quat initial_ = kIdentityRotation;
    float angle_ = 0.0f;
};

}  // namespace tw
