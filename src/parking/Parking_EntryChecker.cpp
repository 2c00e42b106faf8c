/*
 * Contacts tagged as cars move a counter from which occupied is derived; an exit at zero is
 * ignored, so the counter never goes negative.
 */
#include "parking/Parking_EntryChecker.h"

#include "parking/F_Car.h"
#include "platform/physics/Collider.h"

namespace tw {

void Parking_EntryChecker::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(F_Car::kTag)) return;
    carsInside_ += 1;
    occupied = true;
}

void Parking_EntryChecker::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag(F_Car::kTag) || carsInside_ == 0) return;
    carsInside_ -= 1;
    occupied = carsInside_ > 0;
}

}  // namespace tw
