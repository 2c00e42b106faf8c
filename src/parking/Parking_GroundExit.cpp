#include "parking/Parking_GroundExit.h"

#include <cstddef>

#include "factory/F_Transporter.h"
#include "factory/F_Worker.h"
#include "parking/Parking_Controller.h"
#include "platform/physics/Collider.h"

namespace tw {

void Parking_GroundExit::Start() { f_transporter = F_Transporter::Instance(); }

// A group's entry stays in the list at 0, so later groups keep their indices.
// Workers going back to a car, or bonus workers, may walk through on their way
// and are left alone.
void Parking_GroundExit::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("worker")) return;
    F_Worker* worker = other.gameObject().GetComponent<F_Worker>();
    if (worker == nullptr || worker->currentState != CurrentState::departured || worker->car ||
        worker->bonusWorker)
        return;
    F_Transporter* transporter = f_transporter ? f_transporter.Get() : F_Transporter::Instance();
    std::vector<int>* groups = transporter != nullptr ? &transporter->workersInGroundCars : nullptr;
    const int nr = worker->groundCarNr;
    // Counted once, even if a second contact of this worker comes in this frame.
    worker->groundCarNr = -1;
    if (groups != nullptr && nr >= 0 && static_cast<std::size_t>(nr) < groups->size()) {
        int& left = (*groups)[static_cast<std::size_t>(nr)];
        if (left > 1) {
            left -= 1;
        } else {
            left = 0;
            if (Parking_Controller* lot = Parking_Controller::Instance())
                lot->SpawnCarFromGroundParking();
        }
    }
    scene().Destroy(worker->gameObject());
}

}  // namespace tw
