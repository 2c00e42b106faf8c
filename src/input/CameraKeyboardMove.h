#pragma once
// Moves its object along the ground with the arrow keys, `speed` world units
// per second: right +x, left -x, down -z, up +z.
#include "platform/scene/Component.h"

namespace tw {

class CameraKeyboardMove : public Component {
public:
    float speed = 20.0f;

    void Update() override;
};

}  // namespace tw
