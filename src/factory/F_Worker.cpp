/*
 * Drives one worker through the factory as a state machine, from the parking through entrance,
 * production and rest to departure and the way out. The Assign methods each act from one expected
 * state and ignore a call in another, so the state has to be set before they are called. Longer
 * walks are watched by polling routines, which finish the step on arrival. A worker on its way to
 * a production line or vending machine is counted in a separate "pre" count, so that others
 * choosing a line already see it. The least-loaded choice itself comes from F_Transporter.
 */
#include "factory/F_Worker.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "factory/F_Departure.h"
#include "factory/F_Entrance.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "factory/F_RestArea_0.h"
#include "factory/F_Transporter.h"
#include "factory/FloorBoosts.h"
#include "factory/MapController.h"
#include "parking/F_Car.h"
#include "platform/core/Guard.h"
#include "platform/nav/NavAgent.h"
#include "state/DataBase.h"

namespace tw {

namespace {

// Slots 0 to 5 have a place of their own and slot 6 is the shared overflow. MoveOverflow tests
// posInLine against 5 for the same split, so the two numbers must change together.
constexpr int kExactSlots = 6;
constexpr int kExactSlotsOfLine8 = 4;  // the third producer's first line is shorter
constexpr float kQueueScatter = 0.2f;
constexpr float kIdleScatter = 0.5f;
constexpr float kRestScatter = 0.1f;
constexpr float kTutorialSpeedFactor = 1.6f;
constexpr float kGoldenSpeedPerLevel = 0.05f;

// Producer groups share idle points, a rest spot and a rest area.
constexpr int kGroupOf[9] = {0, 0, 1, 1, 1, 2, 2, 3, 3};
// Index within the group's idle points: producer 4 is in group 1 and uses element 2, so that group
// needs at least three points.
constexpr int kIdleElementOf[9] = {0, 1, 0, 1, 2, 0, 1, 0, 1};

std::size_t At(int i) { return static_cast<std::size_t>(i); }

Vec3 PositionOf(const Ref<GameObject>& point) {
    return point ? point->transform().Position() : Vec3(0.0f);
}

Vec3 OnGround(Vec3 p) { return Vec3(p.x, 0.0f, p.z); }

template <class T>
T* ItemAt(const std::vector<Ref<T>>& items, int index) {
    if (index < 0 || At(index) >= items.size()) return nullptr;
    return items[At(index)].Get();
}

// Uniform in [-range, range] on x and z, drawn x first.
Vec3 Scatter(Random& random, float range) {
    const float x = random.Range(-range, range);
    const float z = random.Range(-range, range);
    return Vec3(x, 0.0f, z);
}

// Slot k of a queue that starts at `head` and runs along `direction`; every
// worker past the exact slots shares the next one, scattered.
Vec3 QueueSlot(Random& random, const Transform& head, Vec3 direction, int k, int exactSlots) {
    // With six exact slots, k = 5 stands five spacings from the head, while k = 6 and k = 9 both
    // aim six spacings away, shifted by up to 0.2 on x and z.
    if (k < exactSlots) return head.Position() + direction * (F_Worker::kSlotSpacing * float(k));
    return head.Position() + direction * (F_Worker::kSlotSpacing * float(exactSlots)) +
           Scatter(random, kQueueScatter);
}

// No producer yet (-1) uses producer 0's spots.
int SpotProducer(int producer) { return std::clamp(producer, 0, 8); }

// What joining a booth of one kind touches: entrance and departure alike.
template <class Booth>
struct BoothRoute {
    CurrentState queued;
    // The SetTarget methods and MoveOverflow find the queue through this reference.
    Ref<Booth> F_Worker::*current;
    Ref<Booth> F_Worker::*actual;
    // Indexed by the booth's idx and read when the least-loaded booth is chosen, so it has to
    // change together with the booth's queue.
    std::vector<int> DataBase::*counts;
    Booth* (F_Transporter::*leastLoaded)() const;
    void (F_Worker::*setTarget)(int);
};

const BoothRoute<F_Entrance> kEntranceRoute{CurrentState::gotoEntry,
                                            &F_Worker::currentEntrance,
                                            &F_Worker::actualEntrance,
                                            &DataBase::workersInEntranceLines,
                                            &F_Transporter::CheckEntranceWithMinWorkers,
                                            &F_Worker::SetTargetInEntranceLine};

const BoothRoute<F_Departure> kDepartureRoute{CurrentState::gotoDeparture,
                                              &F_Worker::currentDeparture,
                                              &F_Worker::actualDeparture,
                                              &DataBase::workersInDepartureLines,
                                              &F_Transporter::CheckDepartureWithMinWorkers,
                                              &F_Worker::SetTargetInDepartureLine};

// Joins the end of the least-loaded booth's queue and is counted there.
template <class Booth>
void JoinLeastLoaded(F_Worker& worker, F_Transporter& transporter, DataBase& db,
                     const BoothRoute<Booth>& route) {
    Booth* booth = (transporter.*route.leastLoaded)();
    // With no booth the state is left as it was, so the same Assign call can succeed later.
    if (booth == nullptr) return;
    worker.currentState = route.queued;
    // Has to be set before setTarget, which reads the line's position from it.
    worker.*route.current = booth;
    worker.*route.actual = booth;
    (worker.*route.setTarget)(static_cast<int>(booth->workersInLine.size()));
    // Comes after the slot was taken from the queue's size: with three waiting in slots 0 to 2,
    // this worker heads for slot 3.
    booth->AddWorker(worker);
    (db.*route.counts).at(At(booth->idx)) += 1;
}

// A worker in the overflow part of a queue leaves it (found by identity, so a
// stale posInLine cannot remove someone else), the old booth re-slots its
// queue, and the worker joins the least-loaded booth, which may be the old one.
template <class Booth>
void MoveOverflow(F_Worker& worker, F_Transporter& transporter, DataBase& db,
                  const BoothRoute<Booth>& route) {
    // The build events reach workers in any state, so those elsewhere, and those with an exact
    // slot of their own (0 to 5), are left alone.
    if (worker.currentState != route.queued || worker.posInLine <= 5) return;
    if (Booth* booth = (worker.*route.current).Get()) {
        auto& queue = booth->workersInLine;
        const auto it = std::find(queue.begin(), queue.end(), &worker);
        if (it != queue.end()) {
            queue.erase(it);
            (db.*route.counts).at(At(booth->idx)) -= 1;
        }
        // Runs after the removal, so the remaining workers are slotted without this one.
        booth->SortWorkers();
    }
    // The old booth's count has already dropped. If booth 0 had 7 and booth 1 has 6, both now
    // stand at 6, and the tie sends the worker back to booth 0.
    JoinLeastLoaded(worker, transporter, db, route);
}

}  // namespace

Vec3 F_Worker::BodyPosition() const {
    const Transform& t = transform();
    return t.ChildCount() > 0 ? t.GetChild(0)->Position() : t.Position();
}

bool F_Worker::IsStopped() const {
    // A worker without an agent counts as stopped, so waiting routines do not hang on it. One that
    // has not begun to move reads as stopped too, so those routines wait once before their first
    // test.
    const NavAgent* navAgent = agent.Get();
    return navAgent == nullptr || navAgent->velocity() == Vec3(0.0f);
}

// Resolved on first use because a worker restored on load is assigned to a line right after its
// creation, possibly before its Start. A DataBase has to exist by then, as the result is
// dereferenced unchecked.
DataBase& F_Worker::Db() {
    if (!dataBase) dataBase = DataBase::Instance();
    return *dataBase;
}

F_Transporter& F_Worker::Transporter() {
    if (!f_transporter) f_transporter = F_Transporter::Instance();
    return *f_transporter;
}

// Unlike Db and Transporter this may return null, and the callers test for it.
MapController* F_Worker::Map() {
    if (!mapController) mapController = MapController::Instance();
    return mapController.Get();
}

void F_Worker::Awake() {
    // The transporter uses the agent right after creating a worker, so the lookup does not wait
    // for Start. An agent already set is kept.
    if (!agent) agent = gameObject().GetComponent<NavAgent>();
}

void F_Worker::OnEnable() {
    Listen(F_Office::buildEntrance, [this] { ReassignToEntrance(); });
    Listen(F_Office::buildDeparture, [this] { ReassignToDeparture(); });
    Listen(ChangeWorkersSpeedEvent(), [this] { CheckGlobalSpeed(); });
}

void F_Worker::OnDestroy() {
    // Asks Instance() rather than Transporter(), which would dereference null if the transporter
    // is destroyed first.
    F_Transporter* transporter = F_Transporter::Instance();
    if (bonusWorker && !golden && transporter != nullptr) transporter->NoteBonusWorkerGone();
}

void F_Worker::Start() {
    if (!dataBase) dataBase = DataBase::Instance();
    if (!f_transporter) f_transporter = F_Transporter::Instance();
    Map();
    RegisterWithTutorial();
    // A golden worker needs its goldWorkerIDX and specializationIDX before this point: the first
    // selects its level in CheckGlobalSpeed, the second its producer's lines.
    if (golden) {
        currentState = CurrentState::entered;
        AssignToProductionLine();
    } else {
        AssignToParkingOnStart();
    }
    CheckGlobalSpeed();
}

// The start tutorial follows the first worker of its step 2 on its way in.
void F_Worker::RegisterWithTutorial() {
    if (!ui_panel_tutorial) ui_panel_tutorial = UI_Panel_Tutorial::Instance();
    UI_Panel_Tutorial* tutorial = ui_panel_tutorial.Get();
    if (golden || tutorial == nullptr || tutorial->tutorialStep_start != 2) return;
    // The first worker to get here keeps the place; later ones do not replace it.
    if (!tutorial->firstWorker) tutorial->firstWorker = this;
}

void F_Worker::WalkTo(Vec3 target) {
    if (NavAgent* navAgent = agent.Get()) navAgent->SetDestination(target);
}

bool F_Worker::IsNear(Vec3 target) const {
    const Vec3 p = transform().Position();
    return std::hypot(p.x - target.x, p.y - target.y) <= kArrivalDistance;
}

void F_Worker::SetPreTargetInProducerLine(int lineIDX) {
    const F_Producer* producer = actualProducer.Get();
    if (producer == nullptr) return;
    const GameObject* line = producer->linesTransforms[At(lineIDX % 4)].Get();
    if (line == nullptr) return;
    const Transform& head = line->transform();
    // Aims at the overflow place, six spacings behind the head. The real slot is given on arrival,
    // because the queue can change during the walk.
    preTargetPos = head.Position() - head.Forward() * (kSlotSpacing * float(kExactSlots)) +
                   Scatter(scene().random(), kQueueScatter);
    WalkTo(preTargetPos);
}

void F_Worker::SetTargetInProducerLine(int lineIDX, int slot) {
    // Recorded even when the producer or line is missing and no walk starts.
    posInLine = slot;
    const F_Producer* producer = actualProducer.Get();
    if (producer == nullptr) return;
    const GameObject* line = producer->linesTransforms[At(lineIDX % 4)].Get();
    if (line == nullptr) return;
    const int exact = lineIDX == 8 ? kExactSlotsOfLine8 : kExactSlots;
    WalkTo(
        QueueSlot(scene().random(), line->transform(), -line->transform().Forward(), slot, exact));
}

// Booth queues run along the line's forward direction, the others against it.
void F_Worker::SetTargetInEntranceLine(int slot) {
    posInLine = slot;
    const F_Entrance* booth = currentEntrance.Get();
    if (booth == nullptr || !booth->lineTransform) return;
    const Transform& head = booth->lineTransform->transform();
    WalkTo(QueueSlot(scene().random(), head, head.Forward(), slot, kExactSlots));
}

void F_Worker::SetTargetInDepartureLine(int slot) {
    posInLine = slot;
    const F_Departure* booth = currentDeparture.Get();
    if (booth == nullptr || !booth->lineTransform) return;
    const Transform& head = booth->lineTransform->transform();
    WalkTo(QueueSlot(scene().random(), head, head.Forward(), slot, kExactSlots));
}

void F_Worker::SetTargetInVendingMachineLine(int vendingIDX, int slot) {
    posInLine = slot;
    restRoomVendingIDX = vendingIDX;
    // restRoomIdx is the area chosen by GotoRestPosition, which therefore has to come first.
    const F_RestArea_0* area = ItemAt(Db().rest_areas, restRoomIdx);
    if (area == nullptr || OutOfRange(vendingIDX < 0 || vendingIDX >= 4)) return;
    const GameObject* line = area->linesTransforms[At(vendingIDX)].Get();
    if (line == nullptr) return;
    WalkTo(QueueSlot(scene().random(), line->transform(), -line->transform().Forward(), slot,
                     kExactSlots));
}

void F_Worker::GotoIdlePosition() {
    const MapController* map = Map();
    if (map == nullptr) return;
    // lastProd_idx keeps a worker waiting near its last producer; before the first one, at -1, it
    // waits at producer 0's point.
    const int p = SpotProducer(lastProd_idx);
    const auto& points = map->workers_idlepoint[At(kGroupOf[p])];
    if (OutOfRange(At(kIdleElementOf[p]) >= points.size())) return;
    randPos = PositionOf(points[At(kIdleElementOf[p])]) + Scatter(scene().random(), kIdleScatter);
    WalkTo(randPos);
    // The flag is shared with RestPosCheck so that the two do not run side by side. A RandPosCheck
    // already running tests against the new randPos on its next pass.
    if (!randPosCheckStarted) StartRoutine(RandPosCheck());
}

void F_Worker::GotoRestPosition() {
    const MapController* map = Map();
    if (map == nullptr) return;
    const int group = kGroupOf[SpotProducer(lastProd_idx)];
    const auto& points = map->workers_staypoint[At(group)];
    if (points.empty()) return;
    randPos = PositionOf(points[0]) + Scatter(scene().random(), kRestScatter);
    // Rest areas are numbered like the producer groups, so a worker from producer 5 or 6 uses area
    // 2.
    restRoomIdx = group;
    WalkTo(randPos);
    if (!randPosCheckStarted) StartRoutine(RestPosCheck());
}

// Nothing else removes a bonus worker, so it leaves the scene at the bonus exit.
void F_Worker::GoBackToCar() {
    if (bonusWorker) {
        WalkTo(PositionOf(Transporter().parking_bonus_exit));
        StartRoutine(WaitIfWorkerIsAtBonusExit());
    } else if (const F_Car* c = car.Get()) {
        WalkTo(PositionOf(c->worker_spawner));
    } else {
        // Workers from ground cars carry a groundCarNr but no car reference, so they leave through
        // the ground exit.
        WalkTo(PositionOf(Transporter().parking_ground_exit));
    }
}

void F_Worker::AssignToParkingOnStart() {
    // A worker restored on load is already in gotoProduction and must not be sent through the
    // parking again.
    if (currentState != CurrentState::start) return;
    currentState = CurrentState::gotoParkingStart;
    WalkTo(OnGround(PositionOf(Transporter().parkingStartPoint)));
}

void F_Worker::AssignToEntranceLine() {
    if (currentState != CurrentState::gotoParkingStart) return;
    JoinLeastLoaded(*this, Transporter(), Db(), kEntranceRoute);
}

void F_Worker::AssignToDepartureLine() {
    if (currentState != CurrentState::gotoExitsPoint) return;
    JoinLeastLoaded(*this, Transporter(), Db(), kDepartureRoute);
}

void F_Worker::ReassignToEntrance() { MoveOverflow(*this, Transporter(), Db(), kEntranceRoute); }

void F_Worker::ReassignToDeparture() { MoveOverflow(*this, Transporter(), Db(), kDepartureRoute); }

int F_Worker::ChooseLine() {
    // A golden worker chooses among the lines of the producer it is specialized in, an ordinary
    // one among the lines of every producer.
    const F_Transporter& transporter = Transporter();
    return golden ? transporter.CheckStandWithMinWorkers_Gold(specializationIDX)
                  : transporter.CheckStandWithMinWorkers();
}

void F_Worker::AssignToProductionLine() {
    if (currentState != CurrentState::entered) return;
    const int line = ChooseLine();
    // The chosen line has the lowest load, so if even that is above kClosedLine, none of the
    // candidates can take the worker. It stays in entered and RandPosCheck tries again.
    if (Db().workersInProdL.at(At(line)) > DataBase::kClosedLine) {
        // Makes a golden worker idle near its own producer instead of producer 0.
        if (golden) lastProd_idx = specializationIDX;
        GotoIdlePosition();
        return;
    }
    SendToLine(line);
}

// Does not test the state, because RandPosCheck calls it from entered, gotoProduction and produced
// alike. The caller has to check the line's load first.
void F_Worker::SendToLine(int line) {
    DataBase& db = Db();
    currentState = CurrentState::gotoProduction;
    SetProducer(line / DataBase::kLinesPerProducer);
    SetPreTargetInProducerLine(line);
    db.workersInProdL_pre[At(line)] += 1;
    // This total is what the line choice compares. With 3 queued and this worker the first one
    // walking, it becomes 4 at once, before the worker arrives.
    db.workersInProdL[At(line)] =
        db.workersInProdL_real[At(line)] + db.workersInProdL_pre[At(line)];
    StartRoutine(WaitIfWorkerIsNearProducer(line));
}

void F_Worker::SetProducer(int producerIdx) {
    actualProducer = ItemAt(Db().producers, producerIdx);
    lastProd_idx = producerIdx;
}

// Puts a restored worker straight into a queue, without the pre-target walk and its "pre" count,
// on a randomly drawn line of the given producer.
void F_Worker::AssignToExactProductionLine(int producerNr) {
    if (currentState != CurrentState::entered) return;
    DataBase& db = Db();
    F_Producer* producer = ItemAt(db.producers, producerNr);
    if (producer == nullptr) return;
    const int line = producerNr * DataBase::kLinesPerProducer +
                     scene().random().Range(0, producer->workingLines);
    currentState = CurrentState::gotoProduction;
    SetProducer(producerNr);
    // The slot is the count before this worker is added: with two in line it gets slot 2.
    SetTargetInProducerLine(line, db.workersInProdL_real[At(line)]);
    db.workersInProdL_real[At(line)] += 1;
    producer->AddWorker(*this, line);
}

// Admitted while the chosen machine's queued plus walking workers do not
// exceed the queue level; the worker walks to its slot only on arrival.
void F_Worker::AssignToRestLine() {
    if (currentState != CurrentState::waiting) return;
    const DataBase& db = Db();
    const int machine = Transporter().CheckVendingMachineWithMinWorkers(restRoomIdx);
    F_RestArea_0* area = ItemAt(db.rest_areas, restRoomIdx);
    // A missing area counts as full. At queue level 2, one queued and one walking still admit this
    // worker (2 < 2 is false), but the next is refused (2 < 3), so a machine takes up to three.
    const bool full = area == nullptr ||
                      db.restArea_queueLvl.at(At(restRoomIdx)) <
                          area->workersInLines[At(machine)] + area->workersInLines_pre[At(machine)];
    if (full) {
        // AssignToExitsPoint acts only from produced, so the state has to go back from waiting
        // first.
        currentState = CurrentState::produced;
        AssignToExitsPoint();
        ShowEmoji("sad");
        return;
    }
    currentState = CurrentState::gotoRest;
    StartRoutine(WaitIfWorkerIsNearVendingMachine(machine));
    // Keeps the place reserved during the walk; WaitIfWorkerIsNearVendingMachine takes it off
    // again on arrival.
    area->workersInLines_pre[At(machine)] += 1;
    ShowEmoji("happy");
}

void F_Worker::AssignToExitsPoint() {
    if (currentState != CurrentState::produced) return;
    currentState = CurrentState::gotoExitsPoint;
    WalkTo(OnGround(PositionOf(Transporter().exitsPoint)));
}

void F_Worker::CheckGlobalSpeed() {
    const DataBase& db = Db();
    // Read afresh from DataBase on each call, and the factors below go into agentSpeed only, so
    // repeated speed events do not multiply them up.
    speed = db.speed_workers;
    float agentSpeed = speed;
    if (golden) {
        const int level = db.goldWorkers_lvl.at(At(goldWorkerIDX));
        // Level 4 gives 1 + 0.05 × 4 = 1.2 times the base speed. The index has to be valid, since
        // .at() throws otherwise.
        agentSpeed = speed * (1.0f + kGoldenSpeedPerLevel * float(level));
    } else if (TutorialStartStep() == 2) {
        agentSpeed = speed * kTutorialSpeedFactor;
    }
    if (NavAgent* navAgent = agent.Get()) navAgent->speed = agentSpeed;
}

void F_Worker::ShowEmoji(const std::string& kind) { Transporter().GetEmoji(kind, transform()); }

Routine F_Worker::RandPosCheck() {
    randPosCheckStarted = true;
    co_await Wait(1.0f);
    while (true) {
        const bool waitingState = currentState == CurrentState::entered ||
                                  currentState == CurrentState::gotoProduction ||
                                  currentState == CurrentState::produced;
        if (IsStopped() && waitingState && IsNear(randPos)) {
            // Chosen again on every pass, because loads change while the worker stands idle.
            const int line = ChooseLine();
            if (Db().workersInProdL.at(At(line)) <= DataBase::kClosedLine) {
                SendToLine(line);
                // Lets a later GotoIdlePosition or GotoRestPosition start polling again.
                randPosCheckStarted = false;
                co_return;
            }
        }
        co_await Wait(1.0f);
    }
}

Routine F_Worker::RestPosCheck() {
    randPosCheckStarted = true;
    co_await Wait(0.1f);
    while (!(IsStopped() && currentState == CurrentState::produced && IsNear(randPos))) {
        co_await Wait(1.0f);
    }
    // Without a machine the worker leaves at once; its state is still produced, which
    // AssignToExitsPoint requires.
    if (Db().restArea_machines.at(At(restRoomIdx)) < 1) {
        AssignToExitsPoint();
        ShowEmoji("sad");
    } else {
        // AssignToRestLine acts only from waiting. It either starts the walk to a machine or, if
        // the queue is full, sends the worker on to the exits.
        currentState = CurrentState::waiting;
        AssignToRestLine();
    }
    randPosCheckStarted = false;
}

Routine F_Worker::WaitIfWorkerIsNearProducer(int line) {
    co_await Wait(0.5f);
    while (!(IsStopped() && IsNear(preTargetPos))) co_await Wait(0.5f);
    DataBase& db = Db();
    // The slot comes from the count at arrival, not from when the line was chosen, as others may
    // have joined or left since.
    SetTargetInProducerLine(line, db.workersInProdL_real[At(line)]);
    if (F_Producer* producer = actualProducer.Get()) producer->AddWorker(*this, line);
    // Undoes the increment made in SendToLine, now that the walk is over.
    db.workersInProdL_pre[At(line)] -= 1;
}

Routine F_Worker::WaitIfWorkerIsNearVendingMachine(int machine) {
    co_await Wait(0.1f);
    while (!IsStopped()) co_await Wait(0.1f);
    F_RestArea_0* area = ItemAt(Db().rest_areas, restRoomIdx);
    if (area == nullptr) co_return;
    // Reads the count before it is raised below, so with two in the queue this worker gets slot 2.
    SetTargetInVendingMachineLine(machine, area->workersInLines[At(machine)]);
    area->workersInLines[At(machine)] += 1;
    area->AddWorker(*this, machine);
    // Lowered last, so the worker is briefly counted twice rather than not at all, and the machine
    // never looks emptier than it is.
    area->workersInLines_pre[At(machine)] -= 1;
}

// Reached within the arrival distance on the ground plane.
Routine F_Worker::WaitIfWorkerIsAtBonusExit() {
    while (true) {
        co_await Wait(0.1f);
        // Passing near the exit in another state does not count; polling goes on until the worker
        // has departed.
        if (currentState != CurrentState::departured) continue;
        const Vec3 p = transform().Position();
        const Vec3 exit = PositionOf(Transporter().parking_bonus_exit);
        if (std::hypot(p.x - exit.x, p.z - exit.z) <= kArrivalDistance) {
            // The worker's OnDestroy then lowers the transporter's count of bonus workers present.
            scene().Destroy(gameObject());
            co_return;
        }
    }
}

}  // namespace tw
