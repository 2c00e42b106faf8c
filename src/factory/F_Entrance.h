#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class F_Worker;

// An entrance booth: serves its queue one worker at a time and sends each on
// to a producer line. (The departure booth is its twin.)
class F_Entrance : public Component {
public:
    std::vector<Ref<F_Worker>> workersInLine;
    int idx = 0;
    int speedLvl = 0;
    float entry_time = 0.0f;
    float workers_min = 0.0f;
    float entry_time_actual = 0.0f;
    bool active = false;
    Ref<GameObject> lineTransform;

    void UpdateWorkersPerMin();
    void CheckMeshActive();
    void AddWorker(F_Worker& worker);
    void SortWorkers();
    void SetEntryTimeTo0();
};

}  // namespace tw
