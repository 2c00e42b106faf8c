/*
 * Follows a worker through its stations, from the parking start over entrance, production, idle
 * spot and rest to the departure and the way back, and checks where it walks and what it books at
 * each one. Tests put a worker into a station by setting its state by hand and then call the
 * method that belongs to it, since an assignment in another state is ignored. A place is booked in
 * two stages: the "_pre" counters hold workers still walking to a queue, and on arrival the
 * booking moves to the queue and its own counter. Most tests run a table of rows on one floor, so
 * each row resets the loads it uses and removes its worker before the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "F_WorkerTestFloor.h"
#include "factory/FloorBoosts.h"
#include "factory/StandController.h"

namespace tw {
namespace {

using F_WorkerTest = WorkerFloor;

int ActiveCount(const std::vector<Ref<GameObject>>& pool) {
    int n = 0;
    for (const Ref<GameObject>& e : pool) n += e->activeSelf() ? 1 : 0;
    return n;
}

// Measures x and z separately, so the allowed area is a square and not a circle, and the height
// has to match exactly. With a range of 0 it asks for the point itself, apart from rounding.
bool Within(Vec3 p, Vec3 centre, float range) {
    return std::abs(p.x - centre.x) <= range + 1e-5f && std::abs(p.z - centre.z) <= range + 1e-5f &&
           p.y == centre.y;
}

// The waiting spot is no queue of its own. It is the place behind a producer line where a worker
// heads first, and it shares this table because it is measured from the same head.
enum class Queue { producer, waitingSpot, entrance, departure, vending };

struct SlotCase {
    const char* name;
    Queue queue;
    int line;     // global producer line, booth index or machine of rest area 1
    int k;        // slot asked for
    float along;  // metres along the head's forward direction
    bool scattered;
};

TEST_F(F_WorkerTest, QueueSlotsAreExactUpToTheirLengthThenShareAScatteredOverflowSpot) {
    // Turned heads show that queues follow the head's direction, not the world's.
    producers[2]->linesTransforms[0]->transform().SetLocalRotation(EulerDegrees(Vec3(0, 90, 0)));
    entrances[1]->lineTransform->transform().SetLocalRotation(EulerDegrees(Vec3(0, -90, 0)));
    const SlotCase cases[] = {
        {"producer slot 0 is the work spot", Queue::producer, 0, 0, 0.0f, false},
        {"producer sixth slot", Queue::producer, 5, 5, -1.25f, false},
        {"producer seventh: overflow", Queue::producer, 5, 6, -1.5f, true},
        {"producer deep overflow shares it", Queue::producer, 35, 11, -1.5f, true},
        {"line 8 fourth slot", Queue::producer, 8, 3, -0.75f, false},
        {"line 8 fifth: overflow", Queue::producer, 8, 4, -1.0f, true},
        {"line 8 deep overflow", Queue::producer, 8, 9, -1.0f, true},
        {"line 9 fifth is exact", Queue::producer, 9, 4, -1.0f, false},
        {"waiting spot behind the line", Queue::waitingSpot, 8, 0, -1.5f, true},
        {"entrance runs forward", Queue::entrance, 1, 5, 1.25f, false},
        {"entrance overflow", Queue::entrance, 1, 6, 1.5f, true},
        {"departure overflow", Queue::departure, 0, 8, 1.5f, true},
        {"vending sixth slot", Queue::vending, 2, 5, -1.25f, false},
        {"vending overflow", Queue::vending, 2, 7, -1.5f, true},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene isn't advanced in this test, so the destination read below can come only from
        // the method the row calls.
        F_Worker& w = SpawnWorker(Vec3(0, 0, -50));
        const Transform* head = nullptr;
        switch (c.queue) {
            case Queue::producer:
            case Queue::waitingSpot:
                w.SetProducer(c.line / 4);
                head = &producers[c.line / 4]->linesTransforms[c.line % 4]->transform();
                if (c.queue == Queue::producer) {
                    w.SetTargetInProducerLine(c.line, c.k);
                } else {
                    w.SetPreTargetInProducerLine(c.line);
                    // The scattered spot is drawn once and kept. The stored position and the
                    // walking target have to be the same point, or the worker would wait to arrive
                    // somewhere it isn't heading.
                    EXPECT_EQ(w.preTargetPos, Destination(w));
                }
                break;
            case Queue::entrance:
                w.currentEntrance = entrances[c.line];
                head = &entrances[c.line]->lineTransform->transform();
                w.SetTargetInEntranceLine(c.k);
                break;
            case Queue::departure:
                w.currentDeparture = departures[c.line];
                head = &departures[c.line]->lineTransform->transform();
                w.SetTargetInDepartureLine(c.k);
                break;
            case Queue::vending:
                w.restRoomIdx = 1;
                head = &restAreas[1]->linesTransforms[c.line]->transform();
                w.SetTargetInVendingMachineLine(c.line, c.k);
                EXPECT_EQ(w.restRoomVendingIDX, c.line);
                break;
        }
        const Vec3 spot = head->Position() + head->Forward() * c.along;
        const Vec3 dest = Destination(w);
        if (c.scattered) {
            EXPECT_TRUE(Within(dest, spot, 0.2f)) << dest.x << " " << dest.z;
            // An exact hit would also pass the range check above, so this makes sure that scatter
            // was really applied.
            EXPECT_NE(dest, spot);
        } else {
            EXPECT_NEAR(glm::distance(dest, spot), 0.0f, 1e-5f);
        }
        // An overflow worker keeps the slot number it asked for, such as 11, although it shares
        // its place with others. The waiting spot gives no slot, so there is nothing to compare.
        if (c.queue != Queue::waitingSpot) {
            EXPECT_EQ(w.posInLine, c.k);
        }
    }
}

TEST_F(F_WorkerTest, WaitsAtItsIdleSpotUntilALineOpensThenQueuesFromTheWaitingSpot) {
    CloseAllLines();
    F_Worker& w = StartedWorker(Vec3(0, 0, 46));
    w.currentState = CurrentState::entered;
    w.AssignToProductionLine();
    // With no open line the worker isn't given a state of its own for waiting. It stays entered,
    // so the same assignment can be tried again later.
    EXPECT_EQ(w.currentState, CurrentState::entered);
    EXPECT_TRUE(Within(w.randPos, IdlePoint(0, 0), 0.5f));
    EXPECT_EQ(Destination(w), w.randPos);
    Run(10.0f);
    EXPECT_EQ(w.currentState, CurrentState::entered) << "every line closed: keeps polling";
    EXPECT_TRUE(w.randPosCheckStarted);

    db.workersInProdL[13] = 0;
    // The limit is a little over a second, so a waiting worker has to look for an open line about
    // once a second.
    ASSERT_TRUE(RunUntil([&] { return w.currentState == CurrentState::gotoProduction; }, 1.1f));
    EXPECT_FALSE(w.randPosCheckStarted);
    EXPECT_EQ(w.actualProducer, producers[3]);
    EXPECT_EQ(w.lastProd_idx, 3);
    // The line is booked as soon as it is chosen, before the walk begins. The total rises as well,
    // so the next worker that looks for the least loaded line already counts this one.
    EXPECT_EQ(db.workersInProdL_pre[13], 1);
    EXPECT_EQ(db.workersInProdL[13], 1);
    EXPECT_TRUE(Within(w.preTargetPos, LineHead(13) - Vec3(0, 0, 1.5f), 0.2f));

    ASSERT_TRUE(RunUntil([&] { return !producers[3]->workersInLines[1].empty(); }, 30.0f));
    EXPECT_EQ(producers[3]->workersInLines[1].front(), &w);
    // On joining the queue the booking moves from the walking counter to the real one. If the
    // first weren't lowered, the worker would be counted as walking for good.
    EXPECT_EQ(db.workersInProdL_pre[13], 0);
    EXPECT_EQ(db.workersInProdL_real[13], 1);
    EXPECT_EQ(w.posInLine, 0);
    EXPECT_EQ(Destination(w), LineHead(13));
    EXPECT_EQ(w.currentState, CurrentState::gotoProduction) << "the producer moves it on";
}

TEST_F(F_WorkerTest, IdleArrivalComparesOnlyXAndY) {
    struct ArrivalCase {
        Vec3 offset;  // where the worker stands still, from its idle spot
        bool arrived;
    };
    // The limit lies between 0.29 and 0.31 on x, while z plays no part: 5 m away along z still
    // counts as arrived.
    const ArrivalCase cases[] = {
        {Vec3(0, 0, 2.0f), true},
        {Vec3(0.29f, 0, 5.0f), true},
        {Vec3(0.31f, 0, 0), false},
        {Vec3(2.0f, 0, 0), false},
    };
    for (const ArrivalCase& c : cases) {
        SCOPED_TRACE(c.offset.x + c.offset.z);
        CloseAllLines();
        F_Worker& w = StartedWorker(IdlePoint(0, 0));
        w.currentState = CurrentState::entered;
        w.AssignToProductionLine();
        // The warp has to follow the assignment, because that call draws the idle spot the offset
        // is measured from.
        w.agent->Warp(w.randPos + c.offset);
        // Opened last, so that being at the idle spot is the one thing left to decide whether the
        // worker is sent.
        db.workersInProdL[20] = 0;
        const bool sent =
            RunUntil([&] { return w.currentState == CurrentState::gotoProduction; }, 2.5f);
        EXPECT_EQ(sent, c.arrived);
        scene.Destroy(w.gameObject());
        Run(kFrame);
    }
}

TEST_F(F_WorkerTest, GoldenWorkerChoosesAmongItsProducersLinesOrWaitsAtItsIdleSpot) {
    struct GoldenCase {
        const char* name;
        std::array<int, 4> loads;  // producer 2's lines; every other line is empty
        int line;                  // -1: waits at the idle spot
    };
    const GoldenCase cases[] = {
        {"least loaded of its own lines", {2, 1, 1, 999}, 9},
        {"an empty line", {2, 999, 0, 0}, 10},
        {"every line without a body", {999, 999, 999, 999}, -1},
    };
    db.goldWorkers_buyed = 1;
    db.goldWorkers_specialization[0] = 2;
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty lines everywhere else are the bait: a golden worker that looked beyond its own
        // producer would take one of them.
        db.workersInProdL.assign(36, 0);
        db.workersInProdL_pre.assign(36, 0);
        for (int k = 0; k < 4; ++k) db.workersInProdL[8 + k] = c.loads[k];
        transporter.SpawnWorkers_Gold(1);
        // A golden worker is added for each row, so the newest one is at the back of the list.
        F_Worker& w = *db.workers_golden.back();
        Run(kFrame);  // starts: entered, then asks for a line
        if (c.line >= 0) {
            EXPECT_EQ(w.currentState, CurrentState::gotoProduction);
            EXPECT_EQ(db.workersInProdL_pre[c.line], 1);
            EXPECT_EQ(w.actualProducer, producers[2]);
        } else {
            EXPECT_EQ(w.currentState, CurrentState::entered);
            // The producer is remembered even without a line, because it decides which idle spot
            // the worker waits at.
            EXPECT_EQ(w.lastProd_idx, 2);
            EXPECT_TRUE(Within(w.randPos, IdlePoint(1, 0), 0.5f));
        }
        scene.Destroy(w.gameObject());
        Run(kFrame);
    }
}

TEST_F(F_WorkerTest, WalkingSpeedFollowsTheDatabaseAndGoldenLevel) {
    struct SpeedCase {
        bool golden;
        int level;
        float speed_workers;
        float expected;
    };
    // Each golden level adds 5 percent: level 4 gives 1.4 * 1.2 and level 10 gives 2.0 * 1.5 =
    // 3.0. The ordinary worker ignores the level of 7 stored under its index.
    const SpeedCase cases[] = {
        {false, 7, 1.4f, 1.4f},
        {true, 0, 1.4f, 1.4f},
        {true, 4, 1.4f, 1.4f * 1.2f},
        {true, 10, 2.0f, 3.0f},
    };
    F_Worker& w = StartedWorker(Vec3(0, 0, -40));
    for (const SpeedCase& c : cases) {
        db.speed_workers = c.speed_workers;
        db.goldWorkers_lvl[3] = c.level;
        w.golden = c.golden;
        w.goldWorkerIDX = 3;
        // The new values reach the walking agent through this event, so it has to be raised after
        // the database and the worker are set.
        ChangeWorkersSpeedEvent().Invoke();  // the elite store's speed change
        EXPECT_FLOAT_EQ(w.agent->speed, c.expected);
        // The field keeps the plain database speed, and the golden bonus goes to the agent alone.
        // Otherwise the bonus could be applied twice.
        EXPECT_FLOAT_EQ(w.speed, c.speed_workers);
    }
}

TEST_F(F_WorkerTest, RestIsTakenAtTheEmptierMachineOrRefusedWithASadFace) {
    struct RestCase {
        const char* name;
        int machines;
        int queueLvl;
        std::array<int, 2> queued, walking;
        int machine;  // -1: refused, leaves
    };
    // The load is queued plus walking, and a worker is admitted while it is no higher than the
    // queue level. At level 1 a load of 1 passes and 1 + 1 = 2 is refused. In the fourth row
    // machine 0 has 2 and machine 1 has 0 + 1 = 1, so machine 1 takes the worker.
    const RestCase cases[] = {
        {"no machine", 0, 1, {0, 0}, {0, 0}, -1},
        {"queue level 1, one resting: admitted", 1, 1, {1, 0}, {0, 0}, 0},
        {"queue level 1, one resting, one walking: refused", 1, 1, {1, 0}, {1, 0}, -1},
        {"the emptier machine", 2, 1, {2, 0}, {0, 1}, 1},
        {"queue level 3, three queued: admitted", 1, 3, {3, 0}, {0, 0}, 0},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.name);
        F_RestArea_0& area = *restAreas[1];
        db.restArea_machines[1] = c.machines;
        db.restArea_queueLvl[1] = c.queueLvl;
        area.workersInLines = {c.queued[0], c.queued[1], 0, 0};
        area.workersInLines_pre = {c.walking[0], c.walking[1], 0, 0};
        F_Worker& w = StartedWorker(Vec3(10, 0, 58));
        w.currentState = CurrentState::produced;
        // The last producer decides the rest area: producer 4 leads to area 1, the one set up
        // above.
        w.lastProd_idx = 4;
        w.GotoRestPosition();
        EXPECT_EQ(w.restRoomIdx, 1);
        EXPECT_TRUE(Within(w.randPos, Vec3(10, 0, 60), 0.1f));
        // The worker stays produced on its way to the rest position. Whether it is admitted is
        // settled there, not when it sets out.
        ASSERT_TRUE(RunUntil([&] { return w.currentState != CurrentState::produced; }, 5.0f));
        EXPECT_FALSE(w.randPosCheckStarted);
        if (c.machine < 0) {
            EXPECT_EQ(w.currentState, CurrentState::gotoExitsPoint);
            EXPECT_EQ(Destination(w), Vec3(5, 0, -10));
            EXPECT_EQ(ActiveCount(transporter.emojis_sad), 1);
            // A refusal must book nothing, or a place would stay taken by a worker that has left.
            EXPECT_EQ(area.workersInLines_pre[0] + area.workersInLines_pre[1],
                      c.walking[0] + c.walking[1]);
        } else {
            const int m = c.machine;
            EXPECT_EQ(w.currentState, CurrentState::gotoRest);
            EXPECT_EQ(ActiveCount(transporter.emojis_happy), 1);
            EXPECT_EQ(area.workersInLines_pre[m], c.walking[m] + 1);
            ASSERT_TRUE(RunUntil([&] { return !area.workersInLines_q[m].empty(); }, 1.0f));
            // From here on the walking booking is given back and the queued count rises by one, so
            // the machine's total load is the same before and after the arrival.
            EXPECT_EQ(area.workersInLines_q[m].back(), &w);
            EXPECT_EQ(area.workersInLines[m], c.queued[m] + 1);
            EXPECT_EQ(area.workersInLines_pre[m], c.walking[m]);
            EXPECT_EQ(w.restRoomVendingIDX, m);
            // The slot comes from the counter and not from the list's length. In the last row the
            // list holds nobody else, yet a count of 3 gives slot 3.
            EXPECT_EQ(w.posInLine, c.queued[m]);
            // The worker is destroyed below, so it has to leave the area's list before the next
            // row looks for an empty one.
            area.workersInLines_q[m].clear();
        }
        scene.Destroy(w.gameObject());
        // Longer than the second an emoji shows, so that the next row can expect exactly one
        // visible.
        Run(1.1f);  // emojis hide again
    }
}

TEST_F(F_WorkerTest, PartsRuleSendsToIdleTwiceToRestThenOut) {
    struct PartsCase {
        bool golden;
        int partsDone;
        int partsAfter;
        CurrentState state;
        Vec3 spot;  // where it walks to
        float scatter;
    };
    const Vec3 exit(5, 0, -10);
    // The count before the visit decides: 0 leads to the idle spot, 1 and 2 to the rest position,
    // 3 to the exit. In the last two rows for ordinary workers the count stays as it was, and a
    // golden worker's count doesn't change either, so it returns to its idle spot. Idle and rest
    // share the state produced and differ here only by z, 50 against 60.
    const PartsCase cases[] = {
        {false, 0, 1, CurrentState::produced, Vec3(0, 0, 50), 0.5f},
        {false, 1, 2, CurrentState::produced, Vec3(0, 0, 60), 0.1f},
        {false, 2, 3, CurrentState::produced, Vec3(0, 0, 60), 0.1f},
        {false, 3, 3, CurrentState::gotoExitsPoint, exit, 0.0f},
        {false, -1, -1, CurrentState::gotoExitsPoint, exit, 0.0f},
        {true, 2, 2, CurrentState::produced, Vec3(0, 0, 50), 0.5f},
    };
    F_Producer& producer = *producers[0];
    StandController& stand = scene.CreateObject("Stand").AddComponent<StandController>();
    producer.stands[0] = stand;
    producer.SetEnabled(true);
    for (const PartsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "golden " << c.golden << ", parts " << c.partsDone);
        // All rows use the same stand, so both flags are put back to the state in which a worker
        // can start producing.
        stand.hasPart = true;
        stand.preparedByWorker = false;
        F_Worker& w = SpawnWorker(LineHead(0));
        // Set before the first frame, because a worker still in its first state would be sent to
        // the parking start when it starts.
        w.currentState = CurrentState::gotoProduction;
        Run(kFrame);
        w.golden = c.golden;
        w.partsDone = c.partsDone;
        w.SetProducer(0);
        producer.AddWorker(w, 0);
        ASSERT_TRUE(RunUntil([&] { return w.currentState == CurrentState::production; }, 1.0f));
        // Two waits are needed: the state has to be seen entering production first, or the check
        // for leaving it would pass at once while the worker is still queued.
        ASSERT_TRUE(RunUntil([&] { return w.currentState != CurrentState::production; }, 10.0f));
        EXPECT_EQ(w.partsDone, c.partsAfter);
        EXPECT_EQ(w.currentState, c.state);
        // The link to the producer is dropped after the work, so that the next assignment can
        // choose afresh.
        EXPECT_FALSE(w.actualProducer);
        EXPECT_TRUE(Within(Destination(w), c.spot, c.scatter));
        scene.Destroy(w.gameObject());
        Run(kFrame);
    }
}

// Fills booth 0 with eight workers, opens booth 1 and raises its notification.
template <class Booth>
void CheckOverflowMovesToTheNewBooth(WorkerFloor& floor, std::vector<Booth*>& booths,
                                     std::vector<int>& counts, CurrentState before,
                                     void (F_Worker::*assign)(), Delegate& built,
                                     Ref<Booth> F_Worker::*current, CurrentState queued) {
    // Only booth 0 is open and the others stand at 999, so all eight workers queue there without
    // relying on the tie rule.
    counts = {0, 999, 999, 999, 999};
    std::vector<F_Worker*> workers;
    for (int i = 0; i < 8; ++i) {
        F_Worker& w = floor.SpawnWorker(Vec3(-20.0f, 0, -5.0f - i));
        // The assignment works only from the state that comes before the booth, which differs for
        // entrances and departures and is therefore passed in.
        w.currentState = before;
        (w.*assign)();
        EXPECT_EQ(w.currentState, queued);
        EXPECT_EQ(w.posInLine, i);
        workers.push_back(&w);
    }
    ASSERT_EQ(booths[0]->workersInLine.size(), 8u);
    EXPECT_EQ(counts[0], 8);
    // The count has to fall to 0 before the notification is raised. With 999 still there, the new
    // booth would lose the comparison and the workers would have no reason to move.
    counts[1] = 0;
    // Workers 6 and 7 stand beyond the six exact slots and move over. Counts go from 8 and 0 to 6
    // and 2, and the two get slots 0 and 1 in the new queue.
    built.Invoke();
    EXPECT_EQ(counts[0], 6);
    EXPECT_EQ(counts[1], 2);
    for (int i = 0; i < 8; ++i) {
        const Booth* expected = booths[i < 6 ? 0 : 1];
        EXPECT_EQ(workers[i]->*current, expected) << i;
        EXPECT_EQ(workers[i]->posInLine, i < 6 ? i : i - 6) << i;
        EXPECT_EQ(workers[i]->currentState, queued);
    }
    ASSERT_EQ(booths[1]->workersInLine.size(), 2u);
    // The order of the old queue is kept: the worker that stood first in the overflow is at the
    // head of the new line.
    EXPECT_EQ(booths[1]->workersInLine[0], workers[6]);
}

// Entrances and departures follow the same rule, so one check runs for both, with the assign
// method, the notification and the booth link passed in.
TEST_F(F_WorkerTest, ANewBoothTakesOnlyTheOverflowOfTheQueues) {
    Run(kFrame);
    CheckOverflowMovesToTheNewBooth(*this, entrances, db.workersInEntranceLines,
                                    CurrentState::gotoParkingStart, &F_Worker::AssignToEntranceLine,
                                    F_Office::buildEntrance, &F_Worker::currentEntrance,
                                    CurrentState::gotoEntry);
    CheckOverflowMovesToTheNewBooth(*this, departures, db.workersInDepartureLines,
                                    CurrentState::gotoExitsPoint, &F_Worker::AssignToDepartureLine,
                                    F_Office::buildDeparture, &F_Worker::currentDeparture,
                                    CurrentState::gotoDeparture);
}

TEST_F(F_WorkerTest, GoingBackBonusWorkersLeaveAtTheBonusExitOthersWalkToTheirWay) {
    struct BackCase {
        const char* name;
        bool bonus;
        bool withCar;
        Vec3 way;
        bool removed;
    };
    GameObject& spawner = Point(Vec3(-3, 0, -26));
    // The bonus flag leads to the bonus exit, a car leads to that car's spawner, and a worker with
    // neither walks to the ground parking. Just the bonus worker is removed on arrival by itself.
    const BackCase cases[] = {
        {"bonus worker", true, false, Vec3(5, 0, -30), true},
        {"worker of a car", false, true, Vec3(-3, 0, -26), false},
        {"worker of the ground parking", false, false, Vec3(-5, 0, -20), false},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        F_Worker& w = StartedWorker(Vec3(0, 0, -27));
        F_Car& car = scene.CreateObject("Car").AddComponent<F_Car>();
        car.worker_spawner = spawner;
        w.bonusWorker = c.bonus;
        if (c.withCar) w.car = car;
        w.currentState = CurrentState::departured;
        w.GoBackToCar();
        EXPECT_EQ(Destination(w), c.way);
        // The reference turns false once the worker is destroyed. It has to be taken before the
        // run, and w may be used afterwards only while the reference still holds.
        const Ref<F_Worker> ref(w);
        Run(8.0f);
        EXPECT_EQ(!ref, c.removed);
        if (ref) {
            EXPECT_NEAR(glm::distance(w.transform().Position(), c.way), 0.0f, 1e-4f);
            scene.Destroy(w.gameObject());
        }
        Run(kFrame);
    }
}

TEST_F(F_WorkerTest, StartSendsOnlyNewWorkersToTheParkingStartOnTheGround) {
    F_Worker& fresh = StartedWorker(Vec3(0, 0, -20));
    EXPECT_EQ(fresh.currentState, CurrentState::gotoParkingStart);
    EXPECT_EQ(Destination(fresh), Vec3(0, 0, -10)) << "the point's height is dropped";
    F_Worker& loaded = SpawnWorker(Vec3(1, 0, -20));
    // A loaded worker has its state before its first frame. The start step must leave it alone, or
    // it would walk the way from the parking again.
    loaded.currentState = CurrentState::entered;
    Run(kFrame);
    EXPECT_EQ(loaded.currentState, CurrentState::entered);
}

TEST_F(F_WorkerTest, AssignmentsInAnotherStateChangeNothing) {
    struct WrongState {
        const char* name;
        CurrentState state;
        std::function<void(F_Worker&)> call;
    };
    // The last row is in the right state for its call and is turned down by its slot instead: slot
    // 5 is the last of the six exact ones, and just the overflow may change booths.
    const WrongState cases[] = {
        {"entrance while entered", CurrentState::entered,
         [](F_Worker& w) { w.AssignToEntranceLine(); }},
        {"line while queued at an entrance", CurrentState::gotoEntry,
         [](F_Worker& w) { w.AssignToProductionLine(); }},
        {"exact line before start", CurrentState::start,
         [](F_Worker& w) { w.AssignToExactProductionLine(0); }},
        {"rest while produced", CurrentState::produced, [](F_Worker& w) { w.AssignToRestLine(); }},
        {"exit while waiting", CurrentState::waiting, [](F_Worker& w) { w.AssignToExitsPoint(); }},
        {"departure while produced", CurrentState::produced,
         [](F_Worker& w) { w.AssignToDepartureLine(); }},
        {"parking while resting", CurrentState::resting,
         [](F_Worker& w) { w.AssignToParkingOnStart(); }},
        {"reassign from a first-six slot", CurrentState::gotoEntry,
         [](F_Worker& w) { w.ReassignToEntrance(); }},
    };
    // Empty lines and one bought machine give the calls somewhere to go, so a refusal can't be
    // explained by a lack of room.
    db.workersInProdL.assign(36, 0);
    db.restArea_machines[0] = 1;
    for (const WrongState& c : cases) {
        SCOPED_TRACE(c.name);
        F_Worker& w = SpawnWorker(Vec3(0, 0, -20));
        w.currentState = c.state;
        w.restRoomIdx = 0;
        w.posInLine = 5;
        w.currentEntrance = entrances[0];
        // The entrance loads are compared with a copy taken before the call, while the other
        // counters are expected to be plain zeros.
        const std::vector<int> entranceLoads = db.workersInEntranceLines;
        c.call(w);
        EXPECT_EQ(w.currentState, c.state);
        // The destination is still the place of creation, so the ignored call hasn't started a
        // walk either.
        EXPECT_EQ(Destination(w), Vec3(0, 0, -20));
        EXPECT_EQ(db.workersInProdL_pre, std::vector<int>(36, 0));
        EXPECT_EQ(db.workersInProdL_real, std::vector<int>(36, 0));
        EXPECT_EQ(db.workersInEntranceLines, entranceLoads);
        EXPECT_EQ(restAreas[0]->workersInLines_pre[0], 0);
        scene.Destroy(w.gameObject());
        Run(kFrame);
    }
}

}  // namespace
}  // namespace tw
