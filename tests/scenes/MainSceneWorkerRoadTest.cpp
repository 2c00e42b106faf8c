// One bonus worker's whole shift on the real MainScene: through the door to an
// entrance booth, four parts at the press with two rests at the vending
// machine, a departure booth, and out at the bonus exit.
#include <algorithm>

#include "MainSceneFixture.h"
#include "factory/F_Producer.h"
#include "factory/F_RestArea_0.h"
#include "factory/F_Transporter.h"
#include "factory/F_Worker.h"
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
        DataBase::Instance()->rest_areas[0]->AddVending();
        supply = &scene.CreateObject("Supply").AddComponent<WorkerSupply>();
        supply->target = 1;
    }

    F_Worker* FirstWorker() {
        const std::vector<GameObject*> workers = scene.FindWithTag("worker");
        return workers.empty() ? nullptr : workers[0]->GetComponent<F_Worker>();
    }

    WorkerSupply* supply = nullptr;
};

TEST_F(MainSceneWorkerRoadTest, EntranceFourPartsTwoRestsDepartureAndOutAtTheBonusExit) {
    ASSERT_TRUE(RunUntil([&] { return FirstWorker() != nullptr; }, 2.0f));
    supply->target = 0;
    Ref<F_Worker> worker = *FirstWorker();
    EXPECT_TRUE(worker->bonusWorker);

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

}  // namespace
}  // namespace tw
