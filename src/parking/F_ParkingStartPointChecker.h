#pragma once
#include "platform/scene/Component.h"

namespace tw {

// At the parking start point: a worker walking there joins an entrance queue.
class F_ParkingStartPointChecker : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tw
