#pragma once
// A rest area with up to four vending machines, each with its own queue.
// Its level, queue level and machine count live in DataBase (which saves
// them); the area keeps copies. A worker counted in workersInLines[m] is in
// queue m, the one at the head being served.
#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Collider;
class DataBase;
class F_Worker;
class ParticleEffect;
class UiImage;

class F_RestArea_0 : public Component {
public:
    static constexpr int kMachines = 4;
    static constexpr float kTick = 0.1f;
    static constexpr float kQueueCheck = 0.5f;
    static constexpr float kAtSpot = 0.25f;

    Ref<DataBase> dataBase;
    std::array<int, kMachines> workersInLines{};
    std::array<int, kMachines> workersInLines_pre{};
    std::array<std::vector<Ref<F_Worker>>, kMachines> workersInLines_q;  // workersInLines_0 .. _3
    std::array<Ref<GameObject>, kMachines> linesTransforms;
    int idx = 0;
    int lvl = 1;
    int queueLvl = 1;
    int machines = 0;
    float processing = 0.0f;
    std::array<float, kMachines> processing_actual{};
    Ref<GameObject> objects;
    Ref<GameObject> sprite_add;
    std::array<Ref<GameObject>, kMachines> progress_circle;
    std::array<Ref<UiImage>, kMachines> progress_circle_fill;
    std::array<float, kMachines> progressFill{};  // each ring's fill, 0..1, for whoever draws it
    std::array<Ref<GameObject>, kMachines> vendingMachines;
    bool uiTouched = false;
    std::array<Ref<ParticleEffect>, kMachines> particle_finish;  // particle_finish_0 .. _3
    Ref<Collider> collider;

    void AddWorker(F_Worker& worker, int lineIDX);
    void SortWorkers(int lineIdx);
    void RemoveNullPositionsFromLines();
    void UpgradeLvl();
    void AddVending();
    void UpgradeQueue();
    void UpdateWorkersPerMin();
    void CheckIfAreaActive();
    void FinishProducing(int lineIdx);

    // Seconds at the machine's counter for a level: 10 − 0.08 × level.
    static float ProcessingFor(int level);
    // Producers the office must have built before this area can be used.
    static int ProducersNeeded(int area);

    void OnEnable() override;
    void Start() override;
    void OnTap() override;

private:
    Routine CheckQueues();
    Routine Serve(int lineIdx);
    void CheckMachine(int lineIdx);
    void ShowMachines();
    void CopyFromDataBase();
    void SetFill(int lineIdx, float fill);
    DataBase& Db() const;
};

}  // namespace tw
