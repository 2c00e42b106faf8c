/*
 * Runs an endless routine that compares the bonus workers present with the target and starts a
 * spawn routine for the shortfall.
 */
#include "scenes/WorkerSupply.h"

#include <algorithm>

#include "factory/F_Transporter.h"
#include "parking/F_Car.h"

namespace tw {

void WorkerSupply::Start() { StartRoutine(Keep()); }

Routine WorkerSupply::Keep() {
    while (true) {
        F_Transporter* transporter = F_Transporter::Instance();
        if (transporter != nullptr && transporter->parking_bonus_entry && !IsRunning(batch_)) {
            // With target 25 and 8 present, 17 are missing and 10 are sent; a zero or negative
            // result sends none.
            const int missing = std::min(target - transporter->BonusWorkersPresent(), kBatch);
            if (missing > 0) {
                const Vec3 entry = transporter->parking_bonus_entry->transform().Position();
                batch_ = StartRoutine(transporter->SpawnWorkers(entry, nullptr, missing, true));
            }
        }
        co_await Wait(kCheckInterval);
    }
}

}  // namespace tw
