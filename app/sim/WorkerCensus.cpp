/*
 * Counts the objects tagged "worker" once, in the constructor, so a census does not follow later
 * changes of the scene.
 */
#include "WorkerCensus.h"

#include "factory/F_Worker.h"
#include "platform/scene/Scene.h"

namespace tw {

namespace {

// Indexed by the state's number, so the order has to follow the values of CurrentState.
constexpr std::array<const char*, WorkerCensus::kStates> kStateNames = {
    "start",          "gotoParkingStart", "gotoEntry", "entry",     "entered", "gotoProduction",
    "production",     "produced",         "gotoRest",  "resting",   "waiting", "idle",
    "gotoExitsPoint", "gotoDeparture",    "departure", "departured"};

}  // namespace

WorkerCensus::WorkerCensus(Scene& scene) {
    for (const GameObject* object : scene.FindWithTag("worker")) {
        const F_Worker* worker = object->GetComponent<F_Worker>();
        if (worker == nullptr) continue;
        const int state = static_cast<int>(worker->currentState);
        // A state outside 0 to 15 counts in the total alone.
        if (state >= 0 && state < kStates) ++byState_[static_cast<std::size_t>(state)];
        ++total_;
    }
}

const char* WorkerCensus::StateName(int state) {
    return kStateNames[static_cast<std::size_t>(state)];
}

}  // namespace tw
