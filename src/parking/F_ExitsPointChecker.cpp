/*
 * Puts a worker that enters the trigger into a departure line, but only in the state
 * gotoExitsPoint, so others pass through unaffected.
 */
#include "parking/F_ExitsPointChecker.h"

#include "factory/F_Worker.h"
#include "platform/physics/Collider.h"

namespace tw {

void F_ExitsPointChecker::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("worker")) return;
    F_Worker* worker = other.gameObject().GetComponent<F_Worker>();
    if (worker != nullptr && worker->currentState == CurrentState::gotoExitsPoint) {
        worker->AssignToDepartureLine();
    }
}

}  // namespace tw
