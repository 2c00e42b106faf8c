#pragma once
#include "platform/scene/Component.h"

namespace tw {

class Collider;

// The volume around the car creation point: while a car is in it no new car
// is created. Cars are counted in and out, so one leaving while another is
// still inside keeps it occupied.
class Parking_EntryChecker : public Component {
public:
    bool occupied = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    int carsInside_ = 0;
};

}  // namespace tw
