/*
 * Puts a worker that enters the trigger into an entrance line, but only in the state
 * gotoParkingStart; workers in other states pass unaffected.
 */
#include "parking/F_ParkingStartPointChecker.h"

#include "factory/F_Worker.h"
#include "platform/physics/Collider.h"

namespace tw {

void F_ParkingStartPointChecker::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("worker")) return;
    F_Worker* worker = other.gameObject().GetComponent<F_Worker>();
    if (worker != nullptr && worker->currentState == CurrentState::gotoParkingStart) {
        worker->AssignToEntranceLine();
    }
}

}  // namespace tw
