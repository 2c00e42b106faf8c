/*
 * Creates the factory's workers and answers where a worker should queue. Spawn routines bring new
 * workers in one at a time with waits between them, while the load methods place workers directly,
 * so a restored ordinary worker starts in a producer's queue. The choosing methods compare load
 * counts kept in DataBase, or in the rest area for vending machines, and change nothing, so
 * whoever acts on an answer has to raise the count itself or the next caller gets the same answer.
 * Hidden emoji objects are pooled per kind and reused.
 */
#include "factory/F_Transporter.h"

#include <algorithm>
#include <cstddef>

#include "factory/F_Departure.h"
#include "factory/F_Entrance.h"
#include "factory/F_Office.h"
#include "factory/F_RestArea_0.h"
#include "factory/F_Worker.h"
#include "factory/MapController.h"
#include "parking/F_Car.h"
#include "platform/nav/NavAgent.h"
#include "state/DataBase.h"

namespace tw {

namespace {

// Spot of a worker re-created on load, by its producer: {idle list, element}.
// Not the spots a worker walks to after a part.
constexpr int kLoadSpot[9][2] = {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1},
                                 {2, 1}, {2, 0}, {3, 1}, {3, 0}};

// A negative index turns into a huge one here, so a later .at() throws instead of reading a wrong
// element.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Index of the first occurrence of the smallest load; -1 for no loads.
int FirstMinimum(const std::vector<int>& loads) {
    if (loads.empty()) return -1;
    return static_cast<int>(std::min_element(loads.begin(), loads.end()) - loads.begin());
}

template <class T>
T* ItemAt(const std::vector<Ref<T>>& items, int index) {
    // FirstMinimum's -1 for an empty load list ends up here as null, so with no booths the two
    // booth choices return null.
    if (index < 0 || At(index) >= items.size()) return nullptr;
    return items[At(index)].Get();
}

// Workers may be re-created on load before the transporter has started.
DataBase& DbOf(const Ref<DataBase>& cached) { return cached ? *cached : *DataBase::Instance(); }

// An unset point gives the origin.
Vec3 PositionOf(const Ref<GameObject>& point) {
    return point ? point->transform().Position() : Vec3(0.0f);
}

}  // namespace

F_Transporter* F_Transporter::instance_ = nullptr;

F_Transporter* F_Transporter::Instance() { return instance_; }

void F_Transporter::Awake() { instance_ = this; }

void F_Transporter::OnDestroy() {
    // Clears the pointer only while it still refers to this object, so a transporter that
    // registered later stays reachable.
    if (instance_ == this) instance_ = nullptr;
}

void F_Transporter::Start() {
    dataBase = DataBase::Instance();
    mapController = MapController::Instance();
    FillEmojiPool(emojis_happy, emojiTemplate_happy, "happy");
    FillEmojiPool(emojis_sad, emojiTemplate_sad, "sad");
    FillEmojiPool(emojis_satisfied, emojiTemplate_satisfied, "satisfied");
}

void F_Transporter::FillEmojiPool(std::vector<Ref<GameObject>>& pool, const Template& tmpl,
                                  const std::string& kind) {
    // Without a template the pool stays empty, and GetEmoji then shows nothing of that kind.
    if (!tmpl) return;
    for (int i = 0; i < kEmojisPerKind; ++i) {
        GameObject& emoji = scene().Instantiate(tmpl, "emoji_" + kind, Vec3(0.0f));
        // Inactive means free: GetEmoji takes the first inactive object and its timer deactivates
        // it again.
        emoji.SetActive(false);
        pool.emplace_back(emoji);
    }
}

F_Worker& F_Transporter::CreateWorker(const Template& tmpl, Vec3 pos) {
    GameObject& object = scene().Instantiate(tmpl, "Worker", pos);
    F_Worker* worker = object.GetComponent<F_Worker>();
    // The template may come without the component, so it is added when the lookup finds none.
    if (worker == nullptr) worker = &object.AddComponent<F_Worker>();
    return *worker;
}

// Ordinary workers first walk to where they stand, so they read as stopped.
F_Worker& F_Transporter::CreateOrdinaryWorker(Vec3 pos) {
    F_Worker& worker = CreateWorker(workerTemplate, pos);
    if (NavAgent* navAgent = worker.agent.Get()) navAgent->SetDestination(pos);
    return worker;
}

F_Worker& F_Transporter::CreateGoldenWorker() {
    DataBase& db = DbOf(dataBase);
    db.spawnedGoldenWorkers += 1;
    F_Worker& worker = CreateWorker(goldenWorkerTemplate, PositionOf(spawnPos_gold));
    // Start branches on this flag: a golden worker skips the parking and the entrance queue and
    // goes for a production line.
    worker.golden = true;
    db.workers_golden.emplace_back(worker);
    return worker;
}

Routine F_Transporter::SpawnWorkers(Vec3 pos, Ref<F_Car> car, int count, bool bonusWorker) {
    Vec3 at = pos;
    for (int i = 0; i < count; ++i) {
        const float wait = scene().random().Range(0.1f, 0.6f);
        // The offset adds up from worker to worker, so a bonus group drifts along z instead of
        // scattering around pos.
        if (bonusWorker) at.z += scene().random().Range(-0.3f, 0.3f);
        F_Worker& worker = CreateOrdinaryWorker(at);
        if (bonusWorker) {
            worker.bonusWorker = true;
            // Counted down again by NoteBonusWorkerGone, which the worker calls from OnDestroy.
            ++bonusWorkers_;
        } else {
            worker.car = car;
            // The car is looked up again for each worker, because waits lie between them and the
            // reference may be empty by then.
            if (F_Car* c = car.Get()) c->workersInCar += 1;
        }
        co_await Wait(wait);
    }
}

void F_Transporter::StartSpawnGround(Vec3 pos, Ref<F_Car> car, int count, bool bonusWorker) {
    StartRoutine(SpawnWorkersFromGround(pos, car, count, bonusWorker));
}

Routine F_Transporter::SpawnWorkersFromGround(Vec3 pos, Ref<F_Car> /*car*/, int count,
                                              bool bonusWorker) {
    workersInGroundCars.push_back(count);
    // The index of this group's own entry, for example 2 for the third group. It is fixed before
    // the first wait, so groups that spawn at overlapping times keep different numbers.
    const int entry = static_cast<int>(workersInGroundCars.size()) - 1;
    // Drawn once for the whole group, unlike SpawnWorkers, which draws a new wait for each worker.
    const float wait = scene().random().Range(0.1f, 0.6f);
    for (int i = 0; i < count; ++i) {
        co_await Wait(wait);
        F_Worker& worker = CreateOrdinaryWorker(pos);
        if (bonusWorker) {
            worker.bonusWorker = true;
            ++bonusWorkers_;
        } else {
            worker.groundCarNr = entry;
        }
    }
}

void F_Transporter::SpawnWorkersOnLoad(Ref<F_Car> car, int count, bool fromGround) {
    for (int i = 0; i < count; ++i) {
        RandomPosAndAction();
        F_Worker& worker = CreateOrdinaryWorker(workerInstPos);
        if (!fromGround) {
            worker.car = car;
            if (F_Car* c = car.Get()) c->workersInCar += 1;
        }
        worker.actualProducer = nullptr;
        worker.actualEntrance = nullptr;
        worker.currentEntrance = nullptr;
        worker.actualDeparture = nullptr;
        worker.currentDeparture = nullptr;
        // AssignToExactProductionLine does nothing in another state. It moves the worker on to
        // gotoProduction, so a Start that runs later does not send it back to the parking. If the
        // producer is missing, the worker stays in entered.
        worker.currentState = CurrentState::entered;
        worker.AssignToExactProductionLine(instNr);
    }
}

void F_Transporter::RandomPosAndAction() {
    const F_Office* office = F_Office::Instance();
    instNr = scene().random().Range(0, office != nullptr ? office->buildedProducersInt : 0);
    // kLoadSpot has nine rows, so the producer has to stay within 0 to 8 whatever the office
    // reports.
    instNr = std::clamp(instNr, 0, 8);
    const MapController* map = mapController ? mapController.Get() : MapController::Instance();
    if (map == nullptr) return;
    const auto& points = map->workers_idlepoint[At(kLoadSpot[instNr][0])];
    const int element = kLoadSpot[instNr][1];
    // Producer 4, for example, uses list 1, element 1. If the map or the point is missing,
    // workerInstPos keeps its previous value, while instNr is already the new one.
    if (At(element) < points.size()) workerInstPos = PositionOf(points[At(element)]);
}

// A bought worker takes the producer stored for its index (0 unless changed).
void F_Transporter::SpawnWorkers_Gold(int count) {
    for (int i = 0; i < count; ++i) {
        F_Worker& worker = CreateGoldenWorker();
        if (NavAgent* navAgent = worker.agent.Get()) {
            navAgent->SetDestination(worker.transform().Position());
        }
        const DataBase& db = DbOf(dataBase);
        // With three bought the index is 2, so goldWorkers_buyed has to include this worker before
        // the call.
        worker.goldWorkerIDX = db.goldWorkers_buyed - 1;
        if (worker.goldWorkerIDX >= 0 &&
            At(worker.goldWorkerIDX) < db.goldWorkers_specialization.size()) {
            worker.specializationIDX = db.goldWorkers_specialization[At(worker.goldWorkerIDX)];
        }
    }
}

void F_Transporter::SpawnWorkersOnLoad_Gold(int count) {
    for (int i = 0; i < count; ++i) {
        F_Worker& worker = CreateGoldenWorker();
        worker.goldWorkerIDX = i;
        // Throws when fewer specializations are stored than workers are restored, whereas
        // SpawnWorkers_Gold skips an index out of range.
        worker.specializationIDX = DbOf(dataBase).goldWorkers_specialization.at(At(i));
    }
}

// Downward, strictly smaller wins: ties go to the highest line; an empty line
// ends the search.
int F_Transporter::CheckStandWithMinWorkers() const {
    const std::vector<int>& loads = DbOf(dataBase).workersInProdL;
    int best = 0;
    for (int i = static_cast<int>(loads.size()) - 1; i >= 0; --i) {
        if (i == static_cast<int>(loads.size()) - 1 || loads[At(i)] < loads[At(best)]) best = i;
        if (loads[At(i)] == 0) break;
    }
    return best;
}

// Upward over the producer's four lines: ties go to its lowest line.
int F_Transporter::CheckStandWithMinWorkers_Gold(int machineIDX) const {
    const std::vector<int>& loads = DbOf(dataBase).workersInProdL;
    const int first = machineIDX * DataBase::kLinesPerProducer;
    int best = first;
    for (int i = first; i < first + DataBase::kLinesPerProducer; ++i) {
        if (loads.at(At(i)) < loads.at(At(best))) best = i;
        if (loads[At(i)] == 0) break;
    }
    return best;
}

int F_Transporter::CheckVendingMachineWithMinWorkers(int restIDX) const {
    const DataBase& db = DbOf(dataBase);
    const F_RestArea_0* area = ItemAt(db.rest_areas, restIDX);
    if (area == nullptr) return 0;
    const int machines = std::min(db.restArea_machines.at(At(restIDX)), 4);
    int best = 0;
    for (int m = 1; m < machines; ++m) {
        // Workers still walking to a machine count too; otherwise several who choose at about the
        // same time would pick the same one. With 2 + 1 at machine 0 and 3 + 0 at machine 1, the
        // tie stays with machine 0.
        const int load = area->workersInLines[At(m)] + area->workersInLines_pre[At(m)];
        if (load < area->workersInLines[At(best)] + area->workersInLines_pre[At(best)]) best = m;
    }
    return best;
}

F_Entrance* F_Transporter::CheckEntranceWithMinWorkers() const {
    const DataBase& db = DbOf(dataBase);
    return ItemAt(db.entrances, FirstMinimum(db.workersInEntranceLines));
}

F_Departure* F_Transporter::CheckDepartureWithMinWorkers() const {
    const DataBase& db = DbOf(dataBase);
    return ItemAt(db.departures, FirstMinimum(db.workersInDepartureLines));
}

std::vector<Ref<GameObject>>* F_Transporter::EmojiPool(const std::string& kind) {
    if (kind == "happy") return &emojis_happy;
    if (kind == "sad") return &emojis_sad;
    if (kind == "satisfied") return &emojis_satisfied;
    return nullptr;
}

// An exhausted pool (all shown) or an unknown kind shows nothing.
void F_Transporter::GetEmoji(const std::string& kind, const Transform& at) {
    std::vector<Ref<GameObject>>* pool = EmojiPool(kind);
    if (pool == nullptr) return;
    for (const Ref<GameObject>& ref : *pool) {
        GameObject* emoji = ref.Get();
        if (emoji == nullptr || emoji->activeSelf()) continue;
        // The place is read once, so the emoji stays where it appeared even if the worker walks
        // on.
        emoji->transform().SetPosition(at.Position() + Vec3(0.0f, emojiSpawnHeight, 0.0f));
        emoji->SetActive(true);
        // With ten objects per kind and one second each, an eleventh request within that second
        // finds none free. The reference is checked again because the object may be gone when the
        // timer fires.
        Invoke(kEmojiSeconds, [ref] {
            if (GameObject* shown = ref.Get()) shown->SetActive(false);
        });
        return;
    }
}

}  // namespace tw
