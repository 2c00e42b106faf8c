// Workers on the real MainScene: one bonus worker's whole shift (through the
// door to an entrance booth, four parts at the press with two rests at the
// vending machine, a departure booth, out at the bonus exit), the booth's
// service time, a rest refused for want of a machine, and a queue at a stand
// that never gets a body.
#include <algorithm>

#include "MainSceneFixture.h"
#include "factory/F_Entrance.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "factory/F_RestArea_0.h"
#include "factory/F_Transporter.h"
#include "factory/F_Worker.h"
#include "factory/MapController.h"
#include "parking/Parking_Controller.h"
#include "scenes/WorkerSupply.h"
#include "state/DataBase.h"

namespace tw {
namespace {

using S = CurrentState;

class MainSceneWorkerRoadTest : public MainSceneFixture {
protected:
    // Only the bonus worker of the test walks the floor: no car comes.
    void SetUp() override {
        Build();
        Parking_Controller::Instance()->gameObject().SetActive(false);
        RunFor(0.1f);
        supply = &scene.CreateObject("Supply").AddComponent<WorkerSupply>();
        supply->target = 1;
    }

    F_Worker* FirstWorker() {
        const std::vector<GameObject*> workers = scene.FindWithTag("worker");
        return workers.empty() ? nullptr : workers[0]->GetComponent<F_Worker>();
    }

    // The states the worker passes through, frame by frame, until `stop`
    // holds or the worker is gone; the time each state began is kept too.
    template <class Stop>
    std::vector<S> Follow(const Ref<F_Worker>& worker, Stop stop, float limit,
                          std::vector<double>* since = nullptr) {
        std::vector<S> road;
        RunUntil(
            [&] {
                if (!worker) return true;
                if (road.empty() || road.back() != worker->currentState) {
                    road.push_back(worker->currentState);
                    if (since != nullptr) since->push_back(scene.time().time);
                }
                return stop(*worker);
            },
            limit);
        return road;
    }

    Ref<F_Worker> ArrivedWorker() {
        EXPECT_TRUE(RunUntil([&] { return FirstWorker() != nullptr; }, 2.0f));
        supply->target = 0;
        return FirstWorker() != nullptr ? Ref<F_Worker>(*FirstWorker()) : Ref<F_Worker>();
    }

    static int ShownEmoji(const std::vector<Ref<GameObject>>& pool) {
        return static_cast<int>(std::count_if(pool.begin(), pool.end(),
                                              [](const auto& e) { return e && e->activeSelf(); }));
    }

    WorkerSupply* supply = nullptr;
};

TEST_F(MainSceneWorkerRoadTest, EntranceFourPartsTwoRestsDepartureAndOutAtTheBonusExit) {
    DataBase::Instance()->rest_areas[0]->AddVending();
    ASSERT_TRUE(RunUntil([&] { return FirstWorker() != nullptr; }, 2.0f));
    supply->target = 0;
    Ref<F_Worker> worker = *FirstWorker();
    EXPECT_TRUE(worker->bonusWorker);
    EXPECT_EQ(F_Transporter::Instance()->BonusWorkersPresent(), 1);

    std::vector<S> road;
    std::vector<int> partsAtRest;
    Vec3 last = worker->transform().Position();
    const bool gone = RunUntil(
        [&] {
            if (!worker) return true;
            last = worker->transform().Position();
            if (road.empty() || road.back() != worker->currentState) {
                road.push_back(worker->currentState);
                if (worker->currentState == S::resting) partsAtRest.push_back(worker->partsDone);
            }
            return false;
        },
        900.0f);
    ASSERT_TRUE(gone) << "the worker is still inside, last state " << int(road.back());
    EXPECT_EQ(F_Transporter::Instance()->BonusWorkersPresent(), 0);  // what the supply counts

    road.erase(std::remove(road.begin(), road.end(), S::start), road.end());
    // As seen from frame to frame: `entered` after a booth or a rest, `waiting`
    // at the rest spot and `produced` after the fourth part pass within a frame.
    const std::vector<S> expected = {
        S::gotoParkingStart, S::gotoEntry,     S::entry,     S::gotoProduction,
        S::production,       S::produced,                    // part 1, then the idle spot
        S::gotoProduction,   S::production,    S::produced,  // part 2, then the rest spot
        S::gotoRest,         S::resting,                     // rest 1
        S::gotoProduction,   S::production,    S::produced,  // part 3
        S::gotoRest,         S::resting,                     // rest 2
        S::gotoProduction,   S::production,                  // part 4
        S::gotoExitsPoint,   S::gotoDeparture, S::departure, S::departured,
    };
    const auto numbers = [](const std::vector<S>& states) {
        std::vector<int> out;
        for (S s : states) out.push_back(static_cast<int>(s));
        return out;
    };
    EXPECT_EQ(numbers(road), numbers(expected));
    EXPECT_EQ(partsAtRest, (std::vector<int>{2, 3}));

    const Vec3 exit = F_Transporter::Instance()->parking_bonus_exit->transform().Position();
    EXPECT_LT(glm::distance(Vec2(last.x, last.z), Vec2(exit.x, exit.z)), 0.35f);

    // Each part pressed one body, each sold at the seller behind producer 0.
    RunFor(10.0f);
    const DataBase& db = *DataBase::Instance();
    const double value = db.producers[0]->totalCarValue;
    EXPECT_DOUBLE_EQ(db.money, value + value + value + value);
}

// Booth 0 at speed level 0 serves 20 workers a minute: a 3 s countdown in
// 0.05 s steps (61 of them: single precision leaves a sliver after the 60th)
// and one more step before the worker is sent on.
TEST_F(MainSceneWorkerRoadTest, EntranceBoothServesInSixtyOverWorkersPerMinute) {
    const F_Entrance& booth = *DataBase::Instance()->entrances[0];
    EXPECT_FLOAT_EQ(booth.workers_min, 20.0f);
    EXPECT_FLOAT_EQ(booth.entry_time, 3.0f);
    const Ref<F_Worker> worker = ArrivedWorker();
    ASSERT_TRUE(worker);
    std::vector<double> since;
    const std::vector<S> road = Follow(
        worker, [](const F_Worker& w) { return w.currentState == S::gotoProduction; }, 120.0f,
        &since);
    const auto served = std::find(road.begin(), road.end(), S::entry);
    ASSERT_NE(served, road.end());
    ASSERT_EQ(*(served + 1), S::gotoProduction);  // entered and sent on in one frame
    const std::size_t i = static_cast<std::size_t>(served - road.begin());
    EXPECT_NEAR(since[i + 1] - since[i], 62 * 0.05, 2 * kFrame);
}

// A fresh hall has no vending machine: after its second part the worker goes
// to the rest spot, shows a sad face there and leaves without resting.
TEST_F(MainSceneWorkerRoadTest, WithoutAVendingMachineTheSecondPartSendsTheWorkerOut) {
    const Ref<F_Worker> worker = ArrivedWorker();
    ASSERT_TRUE(worker);
    const F_Transporter& transporter = *F_Transporter::Instance();
    int sadShown = 0;
    const std::vector<S> road = Follow(
        worker,
        [&](const F_Worker& w) {
            sadShown = std::max(sadShown, ShownEmoji(transporter.emojis_sad));
            return w.currentState == S::gotoExitsPoint;
        },
        600.0f);
    ASSERT_FALSE(road.empty());
    EXPECT_EQ(road.back(), S::gotoExitsPoint);
    EXPECT_EQ(worker->partsDone, 2);
    EXPECT_EQ(std::count(road.begin(), road.end(), S::production), 2);
    EXPECT_EQ(std::count(road.begin(), road.end(), S::gotoRest), 0);
    EXPECT_EQ(sadShown, 1);
    EXPECT_EQ(worker->restRoomIdx, 0);
}

// Producer 1's stands get no body while nobody works at the press, so its
// queue loses its last worker every 15 s; each goes to its idle spot and on to
// the press, the one line with a body.
TEST_F(MainSceneWorkerRoadTest, AQueueWithoutABodyLosesItsLastWorkerEveryFifteenSeconds) {
    supply->target = 0;
    F_Office& office = *F_Office::Instance();
    office.buildedProducers[1] = 1;
    office.AddProducer(1);
    MapController::Instance()->OnProducerBuilt(1);
    const double built = scene.time().time;
    F_Producer& producer = *DataBase::Instance()->producers[1];
    const Vec3 spot = producer.linesTransforms[0]->transform().Position();
    std::vector<Ref<F_Worker>> queue;
    for (int i = 0; i < 2; ++i) {
        const Template& worker = F_Transporter::Instance()->workerTemplate;
        F_Worker& w = *scene.Instantiate(worker, "Worker", spot).GetComponent<F_Worker>();
        w.currentState = S::entered;
        w.AssignToExactProductionLine(1);
        queue.emplace_back(w);
    }
    ASSERT_EQ(producer.workersInLines[0].size(), 2u);

    double left[2] = {-1.0, -1.0};  // when each worker lost its producer
    ASSERT_TRUE(RunUntil(
        [&] {
            for (int i = 0; i < 2; ++i) {
                if (left[i] < 0.0 &&
                    queue[static_cast<std::size_t>(i)]->actualProducer.Get() != &producer) {
                    left[i] = scene.time().time;
                }
            }
            return left[0] >= 0.0 && left[1] >= 0.0;
        },
        40.0f));
    EXPECT_NEAR(left[1] - built, 14.0, 0.5);  // the countdown's first beat comes at once
    EXPECT_NEAR(left[0] - left[1], 15.0, 2 * kFrame);
    EXPECT_TRUE(producer.workersInLines[0].empty());
    EXPECT_EQ(DataBase::Instance()->workersInProdL_real[4], 0);

    const F_Producer* press = DataBase::Instance()->producers[0].Get();
    EXPECT_TRUE(RunUntil(
        [&] {
            return std::all_of(queue.begin(), queue.end(), [&](const Ref<F_Worker>& w) {
                return w->actualProducer.Get() == press;
            });
        },
        60.0f));
}

}  // namespace
}  // namespace tw
