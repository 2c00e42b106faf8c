#pragma once
// One production building: up to four lines, each with a work stand, a work
// spot and a queue of workers. Owns its economy (level, speed, lines, prices,
// car value) and times each work step.
#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class F_Worker;
class ParticleEffect;
class StandController;
class UiImage;

class F_Producer : public Component {
public:
    std::array<std::vector<Ref<F_Worker>>, 4> workersInLines;  // workersInLines_0 .. _3
    std::array<Ref<GameObject>, 4> linesTransforms;
    int idx = 0;
    int lvl = 0;
    int speedLvl = 0;
    int rLvl = 1;
    int rLvl_multiplier = 1;
    int mainLvl = 0;
    int workingLines = 1;
    float processing = 0.0f;
    std::array<float, 4> processing_actual{};
    double totalCarValue = 0.0;
    double producedParts = 0.0;
    double upgradePrice = 0.0;
    double workingLinePrice = 0.0;
    double speedUpgradePrice = 0.0;
    float carsPerMin = 0.0f;
    int notenoughWorkers = 0;
    std::array<int, 4> notEnoughWorkers_active{};  // notEnoughWorkers_0_active .. _3_active
    std::array<Ref<GameObject>, 4> progress_circle;
    std::array<Ref<GameObject>, 4> icon_express;
    std::array<Ref<UiImage>, 4> progress_circle_fill;
    std::array<Ref<StandController>, 4> stands;
    std::string name;
    std::string lvlName;
    std::string lvlDescription;
    bool uiTouched = false;
    std::array<bool, 4> waitingforProdStarted{};
    int maxWaitTime_init = 15;
    std::array<int, 4> maxWaitTime{};
    std::array<Ref<ParticleEffect>, 4> particle_finish;

    void UpgradeLvl();
    void AddWorkingLine();
    void UpgradeSpeed();
    void UpdateTotalCarValue();
    void UpdateUpgradePrice();
    void UpdateLvlName();
    void UpdateLvlDescription();
    void AddWorker(F_Worker& worker, int lineIDX);
    void CountWorkers();
    void RemoveNullPositionsFromLines();
    void CheckIfNotEnoughWorkersInLine(int lineIdx);
    void SortWorkers(int lineIdx);
    void Load();
    void Load_New();
};

}  // namespace tw
