/*
 * Pins down how the transporter picks a production line, booth or vending machine by load, how it
 * rations emojis, and how it creates workers for cars, bonus groups, the ground parking, loaded
 * games and golden workers. The choosing tests write load tables straight into the shared database
 * or rest area and ask for an index without advancing the scene, so every row has to rewrite the
 * loads it depends on. The creation tests start the spawn routines, step the scene clock and then
 * compare the new workers' links with the counters and queues. Timing limits allow one extra
 * frame, because a routine resumes only on a scene step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "F_WorkerTestFloor.h"

namespace tw {
namespace {

using F_TransporterTest = WorkerFloor;

// The fill is written first and the listed pairs then override single lines, so a row names just
// the lines that differ. The ordinary rows leave the producer at 0 because their chooser takes no
// producer.
struct LoadCase {
    const char* name;
    int fill;                                // every line's load
    std::vector<std::pair<int, int>> loads;  // then these lines' loads
    int producer;                            // golden workers: their producer
    int expected;
};

TEST_F(F_TransporterTest, LeastLoadedLineBreaksTiesUpwardForOrdinaryAndDownwardForGolden) {
    const LoadCase ordinary[] = {
        {"all equal: highest line", 5, {}, 0, 35},
        {"one smallest", 5, {{12, 3}}, 0, 12},
        {"tie: highest of the smallest", 5, {{3, 3}, {12, 3}}, 0, 12},
        {"first empty line met from the top", 5, {{4, 0}, {20, 0}}, 0, 20},
        {"every line closed still answers", 999, {}, 0, 35},
    };
    for (const LoadCase& c : ordinary) {
        db.workersInProdL.assign(36, c.fill);
        for (auto [line, load] : c.loads) db.workersInProdL[line] = load;
        EXPECT_EQ(transporter.CheckStandWithMinWorkers(), c.expected) << c.name;
    }
    const LoadCase golden[] = {
        {"all equal: first line of the producer", 5, {}, 2, 8},
        {"tie: lowest of the smallest", 5, {{8, 3}, {9, 1}, {10, 1}, {11, 2}}, 2, 9},
        {"an empty line ends the search", 4, {{34, 0}, {35, 0}}, 8, 34},
        {"only its own producer counts", 999, {{3, 2}, {4, 0}}, 0, 3},
    };
    for (const LoadCase& c : golden) {
        db.workersInProdL.assign(36, c.fill);
        for (auto [line, load] : c.loads) db.workersInProdL[line] = load;
        EXPECT_EQ(transporter.CheckStandWithMinWorkers_Gold(c.producer), c.expected) << c.name;
    }
}

TEST_F(F_TransporterTest, BoothWithFewestWorkersIsTheFirstOfTheMinimum) {
    struct BoothCase {
        std::vector<int> loads;
        int expected;
    };
    // Loads of 4, 4, 4, 4, 2 give booth 4, while three equal zeros give booth 0: a later booth has
    // to be strictly emptier to win.
    const BoothCase cases[] = {
        {{2, 0, 0}, 1},
        {{0, 0, 0}, 0},
        {{3, 1, 999, 999, 999}, 1},
        {{4, 4, 4, 4, 2}, 4},
    };
    for (const BoothCase& c : cases) {
        db.workersInEntranceLines = c.loads;
        db.workersInDepartureLines = c.loads;
        EXPECT_EQ(transporter.CheckEntranceWithMinWorkers(), entrances[c.expected]);
        EXPECT_EQ(transporter.CheckDepartureWithMinWorkers(), departures[c.expected]);
    }
    // The load table keeps its five entries from the last row, so the null answer has to come from
    // the empty booth list and not from the loads.
    db.entrances.clear();
    EXPECT_EQ(transporter.CheckEntranceWithMinWorkers(), nullptr);
}

TEST_F(F_TransporterTest, VendingMachineWithFewestQueuedAndWalkingAmongBoughtMachines) {
    struct MachineCase {
        const char* name;
        int machines;
        std::array<int, 4> queued, walking;
        int expected;
    };
    // The compared load is queued plus walking. In the second row machine 0 has 1 + 1 = 2 and
    // machine 1 has 0 + 1 = 1, so machine 1 wins. In the third row machines 2 and 3 are empty but
    // lie beyond the two bought. An answer of 0 is also given when there is no machine, so a
    // caller has to check the machine count itself.
    const MachineCase cases[] = {
        {"equal loads: machine 0", 2, {1, 0, 0, 0}, {0, 1, 0, 0}, 0},
        {"walking workers count", 2, {1, 0, 0, 0}, {1, 1, 0, 0}, 1},
        {"machines not bought are not compared", 2, {2, 1, 0, 0}, {0, 0, 0, 0}, 1},
        {"last machine", 4, {1, 1, 1, 0}, {0, 0, 0, 0}, 3},
        {"no machine", 0, {3, 0, 0, 0}, {0, 0, 0, 0}, 0},
    };
    for (const MachineCase& c : cases) {
        db.restArea_machines[1] = c.machines;
        restAreas[1]->workersInLines = c.queued;
        restAreas[1]->workersInLines_pre = c.walking;
        EXPECT_EQ(transporter.CheckVendingMachineWithMinWorkers(1), c.expected) << c.name;
    }
}

TEST_F(F_TransporterTest, EachEmojiKindShowsAtMostTenAtOnceForOneSecond) {
    Run(kFrame);  // the pools are filled when the transporter starts
    // Hidden emojis stay in the pool and are merely inactive, so the pool's size says nothing
    // about how many are visible.
    auto shown = [&](const std::vector<Ref<GameObject>>& pool) {
        int n = 0;
        for (const Ref<GameObject>& e : pool) n += e->activeSelf() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(transporter.emojis_sad.size(), 10u);
    std::vector<F_Worker*> workers;
    // One worker more than the pool has emojis, each at its own x, so that a shown emoji can be
    // traced back to its worker.
    for (int i = 0; i < 11; ++i) {
        workers.push_back(&SpawnWorker(Vec3(i, 0, -40)));
        workers.back()->currentState = CurrentState::entered;  // stands still
    }
    // Requests come 0.05 s apart, so the eleventh is made 0.5 s after the first, while all ten
    // emojis are still showing. It must be dropped without an error, and the count stays at 10.
    for (int i = 0; i < 11; ++i) {
        workers[i]->ShowEmoji("sad");
        EXPECT_EQ(shown(transporter.emojis_sad), std::min(i + 1, 10)) << "request " << i + 1;
        Run(0.05f);
    }
    // Element 3 stands above worker 3, which shows that the pool is handed out in order and that
    // an emoji takes its worker's x and z.
    EXPECT_EQ(transporter.emojis_sad[3]->transform().Position(),
              Vec3(3, transporter.emojiSpawnHeight, -40));
    EXPECT_EQ(shown(transporter.emojis_happy), 0);
    Run(0.5f);  // 1.05 s after the first: it is free again
    EXPECT_LT(shown(transporter.emojis_sad), 10);
    workers[0]->ShowEmoji("angry");
    EXPECT_EQ(shown(transporter.emojis_happy) + shown(transporter.emojis_satisfied), 0);
}

// Seconds between the creation of consecutive workers, and the time from the
// call to the first one.
std::vector<double> CreationTimes(Scene& scene, int count) {
    // Each entry is the time elapsed since the call, one per worker in order of appearance. The
    // gap between two workers is therefore the difference of their entries.
    std::vector<double> times;
    const double begin = scene.time().time;
    std::size_t seen = scene.FindWithTag("worker").size();
    // A worker that exists before the first step counts as created at 0.0. Only one entry is added
    // here, so entries and workers match only if at most one worker exists at the call.
    if (seen > 0) times.push_back(0.0);
    // The five second limit ends the loop when a routine stops creating workers. The caller then
    // sees too few entries and fails on the size check.
    while (static_cast<int>(seen) < count && scene.time().time < begin + 5.0) {
        scene.Step(1.0f / 60.0f);
        const std::size_t now = scene.FindWithTag("worker").size();
        for (; seen < now; ++seen) times.push_back(scene.time().time - begin);
    }
    return times;
}

TEST_F(F_TransporterTest, CarWorkersComeAtOnceThenOneDrawnWaitApart) {
    F_Car& car = scene.CreateObject("Car").AddComponent<F_Car>();
    car.worker_spawner = Point(Vec3(3, 0, -5));
    const Vec3 at = car.worker_spawner->transform().Position();
    // The routine runs up to its first wait inside StartRoutine, so the first worker is already
    // there when the times are taken.
    car.StartRoutine(transporter.SpawnWorkers(at, car, 2, false));
    const std::vector<double> times = CreationTimes(scene, 2);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[0], 0.0);
    // The wait is drawn between 0.1 and 0.6 s, and the worker appears on the first step after it
    // ends, hence the extra frame in the upper limit.
    EXPECT_GE(times[1], 0.1);
    EXPECT_LE(times[1], 0.6 + kFrame);
    EXPECT_EQ(car.workersInCar, 2);
    for (F_Worker* worker : Workers()) {
        EXPECT_EQ(worker->car, &car);
        EXPECT_FALSE(worker->bonusWorker);
        EXPECT_EQ(worker->groundCarNr, -1);
    }
}

TEST_F(F_TransporterTest, BonusWorkersDriftAlongZAndBelongToNoCar) {
    const Vec3 at = transporter.parking_bonus_entry->transform().Position();
    transporter.StartRoutine(transporter.SpawnWorkers(at, nullptr, 3, true));
    std::vector<Vec3> created;  // where each stood when it appeared
    // Positions are read before each further step, because a worker starts walking once the scene
    // advances and its place of creation would be lost.
    while (created.size() < 3 && scene.time().time < 2.0) {
        const std::vector<F_Worker*> workers = Workers();
        for (std::size_t i = created.size(); i < workers.size(); ++i) {
            created.push_back(workers[i]->transform().Position());
        }
        scene.Step(kFrame);
    }
    ASSERT_EQ(created.size(), 3u);
    // The reference moves along with each worker: an offset is taken from the previous worker's z,
    // not from the entry point. The third worker may thus stand up to 0.6 from the second worker's
    // reference, or 0.9 from the entry if the first is offset too.
    float z = at.z;
    for (const Vec3& p : created) {
        EXPECT_EQ(p.x, at.x);
        EXPECT_NEAR(p.z, z, 0.3f + 1e-6f) << "offsets accumulate";
        z = p.z;
    }
    for (F_Worker* worker : Workers()) {
        EXPECT_TRUE(worker->bonusWorker);
        EXPECT_FALSE(worker->car);
    }
}

TEST_F(F_TransporterTest, GroundWorkersComeOneDrawnWaitApartStartingAfterOne) {
    const Vec3 exit = transporter.parking_ground_exit->transform().Position();
    transporter.StartSpawnGround(exit, nullptr, 2, false);
    transporter.StartSpawnGround(exit, nullptr, 1, false);
    // Each call adds one entry with its number of workers, and the entry's index becomes the
    // groundCarNr of those workers.
    EXPECT_EQ(transporter.workersInGroundCars, (std::vector<int>{2, 1}));
    // Unlike a car's routine, the ground routine waits before its first worker, so nobody exists
    // right after the calls.
    EXPECT_TRUE(Workers().empty());
    const std::vector<double> times = CreationTimes(scene, 3);
    ASSERT_EQ(times.size(), 3u);
    std::vector<int> entries;
    for (F_Worker* worker : Workers()) entries.push_back(worker->groundCarNr);
    // The two groups wait independently and may interleave, so the entry numbers are sorted before
    // they are compared.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<int>{0, 0, 1}));
    // The two workers of the first car: the second one interval after the first.
    std::vector<double> firstCar;
    const std::vector<F_Worker*> workers = Workers();
    // Pairing times[i] with workers[i] relies on Workers() listing them in order of creation.
    for (std::size_t i = 0; i < workers.size(); ++i) {
        if (workers[i]->groundCarNr == 0) firstCar.push_back(times[i]);
    }
    ASSERT_EQ(firstCar.size(), 2u);
    EXPECT_GE(firstCar[0], 0.1);
    EXPECT_LE(firstCar[0], 0.6 + kFrame);
    // One wait is drawn per call and used again for each worker. If the first comes after 0.4 s,
    // the second is due at about 0.8 s.
    EXPECT_NEAR(firstCar[1] - firstCar[0], firstCar[0], kFrame + 1e-6);
}

TEST_F(F_TransporterTest, LoadedWorkersQueueAtOnceAtTheirProducersSpot) {
    struct LoadCase {
        int built;
        bool fromGround;
    };
    // Spot of a re-created worker by producer: {idle list, element}.
    const int spotOf[9][2] = {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1},
                              {2, 1}, {2, 0}, {3, 1}, {3, 0}};
    // Three working lines per producer leave the fourth, where line % 4 is 3, closed. The totals
    // at the end check that it stays empty.
    for (F_Producer* producer : producers) producer->workingLines = 3;
    // The three loads pile up on the same floor, 12 workers each. That is why every round looks
    // only at workers from index "before" on and why the final total is 36.
    for (LoadCase c : {LoadCase{1, false}, LoadCase{1, true}, LoadCase{9, false}}) {
        SCOPED_TRACE(testing::Message() << c.built << " built, ground " << c.fromGround);
        office.buildedProducersInt = c.built;
        F_Car& car = scene.CreateObject("Car").AddComponent<F_Car>();
        const std::size_t before = Workers().size();
        transporter.SpawnWorkersOnLoad(car, 12, c.fromGround);
        const std::vector<F_Worker*> workers = Workers();
        ASSERT_EQ(workers.size(), before + 12);
        // Workers restored from the ground parking belong to no car, so the car's own count stays
        // at 0.
        EXPECT_EQ(car.workersInCar, c.fromGround ? 0 : 12);
        for (std::size_t i = before; i < workers.size(); ++i) {
            const F_Worker& w = *workers[i];
            const int p = w.lastProd_idx;
            // This has to stop the test before p is used as an index into the spot table and the
            // producers.
            ASSERT_TRUE(p >= 0 && p < c.built) << p;
            EXPECT_EQ(w.transform().Position(), IdlePoint(spotOf[p][0], spotOf[p][1]));
            EXPECT_EQ(w.currentState, CurrentState::gotoProduction);
            EXPECT_EQ(w.actualProducer, producers[p]);
            EXPECT_EQ(w.car == &car, !c.fromGround);
            bool queued = false;
            for (int k = 0; k < 3; ++k) {
                for (const Ref<F_Worker>& q : producers[p]->workersInLines[k]) queued |= q == &w;
            }
            EXPECT_TRUE(queued);
        }
    }
    int total = 0;
    for (int line = 0; line < 36; ++line) {
        const int queue = static_cast<int>(producers[line / 4]->workersInLines[line % 4].size());
        EXPECT_EQ(db.workersInProdL_real[line], queue) << line;
        total += queue;
        if (line % 4 == 3) {
            EXPECT_EQ(queue, 0) << "only bought lines";
        }
    }
    EXPECT_EQ(total, 36);
}

TEST_F(F_TransporterTest, GoldenWorkersTakeTheirIndexAndStoredProducer) {
    db.goldWorkers_specialization = {4, 7, 0, 0, 0, 0, 0, 0, 0};
    db.goldWorkers_buyed = 2;
    transporter.SpawnWorkersOnLoad_Gold(2);
    // The count and the third producer are stored before the spawn, which then continues the
    // numbering at index 2 after the two loaded workers.
    db.goldWorkers_buyed = 3;
    db.goldWorkers_specialization[2] = 5;
    transporter.SpawnWorkers_Gold(1);
    ASSERT_EQ(db.workers_golden.size(), 3u);
    EXPECT_EQ(db.spawnedGoldenWorkers, 3);
    const int producerOf[] = {4, 7, 5};
    for (int i = 0; i < 3; ++i) {
        const F_Worker& w = *db.workers_golden[i];
        EXPECT_TRUE(w.golden);
        EXPECT_EQ(w.goldWorkerIDX, i);
        EXPECT_EQ(w.specializationIDX, producerOf[i]);
        EXPECT_EQ(w.transform().Position(), transporter.spawnPos_gold->transform().Position());
    }
}

}  // namespace
}  // namespace tw
