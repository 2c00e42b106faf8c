#pragma once
#include "platform/scene/Component.h"

namespace tw {

class Collider;

// At the end of the exit road: removes every car that reaches it, together
// with its parent object.
class Parking_ExitChecker : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tw
