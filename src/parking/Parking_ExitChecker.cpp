/*
 * Destroys the parent object of a touching car, or the car itself when it has no parent.
 */
#include "parking/Parking_ExitChecker.h"

#include "parking/F_Car.h"
#include "platform/physics/Collider.h"

namespace tw {

void Parking_ExitChecker::OnTriggerEnter(Collider& other) {
    GameObject& car = other.gameObject();
    if (!car.CompareTag(F_Car::kTag)) return;
    const Transform* parent = car.transform().Parent();
    scene().Destroy(parent != nullptr ? parent->gameObject() : car);
}

}  // namespace tw
