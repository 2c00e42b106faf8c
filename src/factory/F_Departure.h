#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class F_Worker;

// A departure booth: serves its queue one worker at a time and sends each
// back to its car.
class F_Departure : public Component {
public:
    std::vector<Ref<F_Worker>> workersInLine;
    int idx = 0;
    int speedLvl = 0;
    float departure_time = 0.0f;
    float workers_min = 0.0f;
    float departure_time_actual = 0.0f;
    bool active = false;
    Ref<GameObject> lineTransform;

    void UpdateWorkersPerMin();
    void CheckMeshActive();
    void AddWorker(F_Worker& worker);
    void SortWorkers();
    void SetExitTimeTo0();
};

}  // namespace tw
