#pragma once
// One production building: up to four lines, each with a work stand, a work
// spot and a queue of workers. Owns its economy (level, speed, lines, prices,
// car value) and times each work step.
//
// Each line alternates between waiting (its idle countdown runs and releases
// the queue's last worker every 15 s while the stand holds no body) and
// working (a work step runs, the countdown is stopped). The producer never
// adds money: the stand adds totalCarValue to the body it releases.
#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class D_Con;
class DataBase;
class F_Worker;
class ParticleEffect;
class StandController;
class UiImage;

class F_Producer : public Component {
public:
    static constexpr int kLines = 4;
    static constexpr int kTopLvl = 3500;
    static constexpr int kTopSpeedLvl = 100;
    static constexpr int kLongQueue = 5;  // a longer queue asks for express production
    static constexpr float kTick = 0.1f;
    static constexpr float kQueueCheck = 0.5f;
    static constexpr float kAtSpot = 0.25f;
    static constexpr float kExpressIconTime = 2.0f;
    static constexpr int kTutorialTapStep = 14;  // the start tutorial asks for the tap

    Ref<D_Con> d_con;
    Ref<DataBase> dataBase;
    std::array<std::vector<Ref<F_Worker>>, kLines> workersInLines;  // workersInLines_0 .. _3
    std::array<Ref<GameObject>, kLines> linesTransforms;
    int idx = 0;
    int lvl = 0;
    int speedLvl = 0;
    int rLvl = 1;
    int rLvl_multiplier = 1;
    int mainLvl = 0;
    int workingLines = 1;
    float processing = 0.0f;
    std::array<float, kLines> processing_actual{};
    double totalCarValue = 0.0;
    double producedParts = 0.0;
    double upgradePrice = 0.0;
    double workingLinePrice = 0.0;
    double speedUpgradePrice = 0.0;
    float carsPerMin = 0.0f;
    int notenoughWorkers = 0;
    std::array<int, kLines> notEnoughWorkers_active{};  // notEnoughWorkers_0_active .. _3_active
    std::array<Ref<GameObject>, kLines> progress_circle;
    std::array<Ref<GameObject>, kLines> icon_express;
    std::array<Ref<UiImage>, kLines> progress_circle_fill;
    // The fill of each progress ring, 0..1, for whoever draws the ring.
    std::array<float, kLines> progressFill{};
    std::array<Ref<StandController>, kLines> stands;
    std::string name;
    std::string lvlName;
    std::string lvlDescription;
    bool uiTouched = false;
    std::array<bool, kLines> waitingforProdStarted{};  // waitingforProdStarted_0 .. _3
    int maxWaitTime_init = 15;
    std::array<int, kLines> maxWaitTime{};  // maxWaitTime_0 .. _3
    std::array<Ref<ParticleEffect>, kLines> particle_finish;

    // Purchases: the panel has taken the price and enforces the caps.
    void UpgradeLvl();
    void AddWorkingLine();
    void UpgradeSpeed();

    void UpdateTotalCarValue();
    void UpdateUpgradePrice();
    void UpdateSpeedUpgradePrice();
    void UpdateWorkingLinePrice();
    void UpdateCarsPerMin();
    void UpdateRangeLvlMultiplier();
    void UpdateRangeLvl();
    void UpdateMainLvl();
    void UpdateLvlName();
    void UpdateLvlDescription();
    void SetLines();

    // Queues a worker at global line lineIDX (producer × 4 + line).
    void AddWorker(F_Worker& worker, int lineIDX);
    void CountWorkers();
    void RemoveNullPositionsFromLines();
    void CheckIfNotEnoughWorkersInLine(int lineIdx);
    void SortWorkers(int lineIdx);
    void FinishProducing(int lineIdx);
    void SetProdTimeTo0();

    // Per-key ("PR" + idx + digit) and record forms; the office loads each
    // built producer before it starts, which then runs AfterLoad.
    void Load();
    void Load_New();
    void AfterLoad();
    void Save();
    void Save_New();
    // Only the stored data changes: the scene restarts after a prestige.
    void ResetSaveOnPrestige();
    void ResetSaveOnPrestige_New();

    // Band factor of a level: a milestone every 25 × factor levels.
    static int RangeLvlMultiplierFor(int level);
    // Whether a draw of 0..99 makes the step instant.
    static bool IsExpressStep(float profitStep, int expressLvl, int draw);
    // Some queue is long enough to ask the HUD for express production.
    bool HasLongQueue() const;
    // "PR" + idx + digit.
    std::string Key(int digit) const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnTap() override;

private:
    Routine CheckIfAnyWorkersInLines();
    Routine Produce(int lineIdx);
    Routine SetExpressIconActive(int lineIdx);
    Routine WaitForProdTime(int lineIdx);  // WaitForProdTime_0 .. _3

    DataBase& Db() const;
    D_Con* Record();
    void ClampLoaded();
    int GlobalLine(int lineIdx) const { return idx * kLines + lineIdx; }
    void CheckLine(int lineIdx);
    void StartIdleCountdown(int lineIdx);
    void StopIdleCountdown(int lineIdx);
    void ReleaseLastWorker(int lineIdx);
    void ReleaseByParts(F_Worker& worker);
    void SpawnFirstBody(int lineIdx);
    void WriteLoad(int lineIdx);
    float StepTime(int lineIdx);
    void SetFill(int lineIdx, float fill);
    static void Show(const Ref<GameObject>& object, bool shown);

    std::array<RoutineHandle, kLines> countdown_{};
    int linesWithBody_ = 1;  // lines given their first body; line 0's comes with the scene
};

}  // namespace tw
