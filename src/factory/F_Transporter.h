#pragma once
// The single dispatcher of workers: creates them, and answers which producer
// line, booth or vending machine has the fewest workers (fixed tie-breaks).
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace tw {

class DataBase;
class F_Car;
class F_Departure;
class F_Entrance;
class F_Worker;
class MapController;

class F_Transporter : public Component {
public:
    static constexpr int kEmojisPerKind = 10;
    static constexpr float kEmojiSeconds = 1.0f;

    static F_Transporter* Instance();

    Ref<DataBase> dataBase;
    Ref<MapController> mapController;
    Template workerTemplate;
    Template goldenWorkerTemplate;
    Ref<GameObject> parkingStartPoint;
    Ref<GameObject> exitsPoint;
    Ref<GameObject> parking_ground_exit;
    Ref<GameObject> parking_bonus_entry;
    Ref<GameObject> parking_bonus_exit;
    std::vector<int> workersInGroundCars;
    std::vector<Ref<GameObject>> emojis_happy, emojis_sad, emojis_satisfied;
    Template emojiTemplate_happy, emojiTemplate_sad, emojiTemplate_satisfied;
    float emojiSpawnHeight = 2.0f;
    Ref<GameObject> spawnPos_gold;
    Vec3 workerInstPos{0.0f};
    int instNr = 0;

    // Timed routines the caller starts on itself (a car, the ad controller).
    Routine SpawnWorkers(Vec3 pos, Ref<F_Car> car, int count, bool bonusWorker);
    void StartSpawnGround(Vec3 pos, Ref<F_Car> car, int count, bool bonusWorker);
    Routine SpawnWorkersFromGround(Vec3 pos, Ref<F_Car> car, int count, bool bonusWorker);
    void SpawnWorkersOnLoad(Ref<F_Car> car, int count, bool fromGround);
    void SpawnWorkers_Gold(int count);
    void SpawnWorkersOnLoad_Gold(int count);

    int CheckStandWithMinWorkers() const;
    int CheckStandWithMinWorkers_Gold(int machineIDX) const;
    int CheckVendingMachineWithMinWorkers(int restIDX) const;
    F_Entrance* CheckEntranceWithMinWorkers() const;
    F_Departure* CheckDepartureWithMinWorkers() const;

    void GetEmoji(const std::string& kind, const Transform& at);

    // Bonus workers (not golden) sent in and not yet destroyed.
    int BonusWorkersPresent() const { return bonusWorkers_; }
    void NoteBonusWorkerGone() { --bonusWorkers_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Picks instNr and workerInstPos for a worker re-created on load.
    void RandomPosAndAction();
    F_Worker& CreateWorker(const Template& tmpl, Vec3 pos);
    F_Worker& CreateOrdinaryWorker(Vec3 pos);
    F_Worker& CreateGoldenWorker();
    void FillEmojiPool(std::vector<Ref<GameObject>>& pool, const Template& tmpl,
                       const std::string& kind);
    std::vector<Ref<GameObject>>* EmojiPool(const std::string& kind);

    static F_Transporter* instance_;
    int bonusWorkers_ = 0;
};

}  // namespace tw
