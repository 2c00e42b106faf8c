#pragma once
#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class F_Worker;

// A rest area with up to four vending machines, each with its own queue.
class F_RestArea_0 : public Component {
public:
    std::array<int, 4> workersInLines{};
    std::array<int, 4> workersInLines_pre{};
    std::array<std::vector<Ref<F_Worker>>, 4> workersInLines_q;  // workersInLines_0 .. _3
    std::array<Ref<GameObject>, 4> linesTransforms;
    int idx = 0;
    int lvl = 1;
    int queueLvl = 1;
    int machines = 0;
    float processing = 0.0f;
    std::array<float, 4> processing_actual{};

    void AddWorker(F_Worker& worker, int lineIDX);
    void SortWorkers(int lineIdx);
    void RemoveNullPositionsFromLines();
    void UpgradeLvl();
    void AddVending();
    void UpgradeQueue();
    void UpdateWorkersPerMin();
    void CheckIfAreaActive();
};

}  // namespace tw
