/*
 * Follows cars through a visit to the lot: queueing behind another car, letting workers out,
 * waiting for them and driving away. The tests create cars with Arrival() and step the scene until
 * a condition holds, then compare the car's own counters with the lot's grid and totals. Workers
 * are not walked back; Return() puts them on the car's door in their returning state, and the next
 * steps register the contact. Cars that may be destroyed during a test are held by Ref, which
 * turns false once the car is gone.
 */
#include <string>

#include "ParkingTestLot.h"
#include "parking/Parking_EntryChecker.h"

namespace tw {
namespace {

class F_CarTest : public ParkingTestLot {
protected:
    void SetUp() override {
        Build();
        Run(kFrame);
    }

    // Finds the workers by the car they refer to, so a worker that has been taken back in drops
    // out of the list.
    std::vector<F_Worker*> WorkersOf(const F_Car& car) const {
        std::vector<F_Worker*> of;
        for (F_Worker* worker : Workers()) {
            if (worker->car.Get() == &car) of.push_back(worker);
        }
        return of;
    }

    // A car driven from the creation point into its place, its workers out.
    Ref<F_Car> ParkedCar(std::size_t workers) {
        // Arrival() gives null when no car was created, so this needs a clear spawn area and a
        // free open place.
        Ref<F_Car> car = *Arrival();
        // Waits for the exact number: a car that lets out more or fewer workers runs into the 90 s
        // limit.
        const bool out = RunUntil([&] { return WorkersOf(*car).size() == workers; }, 90.0f);
        EXPECT_TRUE(out) << "the car never let out " << workers << " workers";
        Run(1.0f);
        return car;
    }

    Vec3 DoorOf(const F_Car& car) const { return car.worker_spawner->transform().Position(); }
};

TEST_F(F_CarTest, ACarStopsBehindAnotherAndRegainsSpeedInStepsOf1_8) {
    // The second car comes once the first is held at the barrier.
    Ref<F_Car> first = *Arrival();
    ASSERT_TRUE(RunUntil([&] { return first->pathManager->currentPath.empty(); }, 10.0f));
    Ref<F_Car> second = *Arrival();
    PathManager& path = *second->pathManager;

    std::vector<std::pair<float, float>> speeds;  // (time, new speed)
    float time = 0.0f;
    float last = path.speed_move;
    ASSERT_FLOAT_EQ(last, 3.0f);
    const bool served = RunUntil(
        [&] {
            time += kFrame;
            // Records changes only, once per frame, so a recorded time can be off by about a
            // frame. That is why the interval checks below allow 1.5 frames.
            if (path.speed_move != last) speeds.emplace_back(time, path.speed_move);
            last = path.speed_move;
            return !path.toBooth;
        },
        30.0f);
    ASSERT_TRUE(served);
    // Stops the test here if there are too few entries, because speeds[3] is read below.
    ASSERT_GE(speeds.size(), 4u);
    std::vector<float> values;
    for (const auto& [at, speed] : speeds) values.push_back(speed);
    // From 3.0 the speed drops to 1.2 and then 0, since another 1.8 would go below zero. On the
    // way up 1.8 + 1.8 would be 3.6, so the last step ends at 3.0.
    EXPECT_EQ(values, (std::vector<float>{3.0f - 1.8f, 0.0f, 1.8f, 3.0f}))
        << "down by 1.8 to a stop, then up by 1.8 to the initial speed";
    EXPECT_NEAR(speeds[1].first - speeds[0].first, F_Car::kRayInterval, 1.5f * kFrame);
    EXPECT_NEAR(speeds[3].first - speeds[2].first, F_Car::kRayInterval, 1.5f * kFrame);
    EXPECT_TRUE(first->pathManager->enter) << "it drove on once the first was let through";
}

TEST_F(F_CarTest, TheFirstCarsOfTheTutorialBringOneWorkerLaterOnesTwoByChance) {
    struct Case {
        const char* what;
        int step;
        float chance;
        std::size_t workers;
        int stepAfter;
    };
    // The first two rows have a certain second worker and still expect one, so the tutorial step
    // must override the chance. Those steps also advance by one, while the running step and -2
    // stay as they are.
    const std::vector<Case> cases = {
        {"the first car of a new game", 0, 1.0f, 1, 1},
        {"the car of the tutorial's second step", 1, 1.0f, 1, 2},
        {"a later car, second worker certain", kTutorialRunning, 1.0f, 2, kTutorialRunning},
        {"a later car, no second worker", kTutorialRunning, 0.0f, 1, kTutorialRunning},
        {"after the tutorial", -2, 1.0f, 2, -2},
    };
    for (const Case& test : cases) {
        // Rebuilds the lot for each case. Build() sets db, tutorial and lot anew, so pointers from
        // the previous case must not be kept.
        scene.TearDown();
        Build();
        Run(kFrame);
        tutorial->tutorialStep_start = test.step;
        db->multiple_workers_in_car = test.chance;
        // Taking place (0, 0) sends the car to (0, 1), which is the place whose worker count is
        // read below.
        lot->free_spaces[0][0] = 1;
        F_Car& car = *Arrival();
        // Called directly, so the case does not have to wait for the car to reach its place.
        car.SpawnWorker();
        Run(1.5f);
        EXPECT_EQ(WorkersOf(car).size(), test.workers) << test.what;
        EXPECT_EQ(car.workersInCar, static_cast<int>(test.workers)) << test.what;
        EXPECT_EQ(lot->nrOfWorkersinCar[Parking_Controller::PlaceIndex(0, 1)],
                  static_cast<int>(test.workers))
            << test.what;
        EXPECT_EQ(tutorial->tutorialStep_start, test.stepAfter) << test.what;
    }
}

TEST_F(F_CarTest, ACarLeavesOnlyWhenItsLastWorkerIsBack) {
    db->multiple_workers_in_car = 1.0f;
    Ref<F_Car> car = ParkedCar(2);
    ASSERT_TRUE(car);
    EXPECT_EQ(lot->nrOfCars, 1);
    EXPECT_EQ(lot->free_spaces[0][0], 1);
    std::vector<F_Worker*> workers = WorkersOf(*car);

    // A worker not yet through the departure booth walks past.
    workers[0]->transform().SetPosition(DoorOf(*car));
    Run(0.2f);
    ASSERT_EQ(WorkersOf(*car).size(), 2u);
    // Takes the worker off the door for a frame, so that Return() below brings it onto the door
    // again instead of finding it there.
    workers[0]->transform().SetPosition(lot->PositionOf(lot->node_0));
    Run(kFrame);

    Return(*workers[0], DoorOf(*car));
    Run(0.2f);
    EXPECT_EQ(WorkersOf(*car).size(), 1u);
    EXPECT_EQ(car->workersInCar, 1);
    EXPECT_TRUE(car->pathManager->currentPath.empty()) << "it waits for the other one";
    EXPECT_EQ(lot->free_spaces[0][0], 1);

    Return(*workers[1], DoorOf(*car));
    Run(0.2f);
    EXPECT_TRUE(WorkersOf(*car).empty());
    EXPECT_EQ(car->workersInCar, 0);
    EXPECT_EQ(lot->free_spaces[0][0], 0) << "the place is freed as the car starts to leave";
    EXPECT_FALSE(car->pathManager->currentPath.empty());
    EXPECT_EQ(lot->nrOfCars, 1) << "still inside the barriers";
    // The Ref turns false when the car is destroyed, which is how the test sees that it has left.
    ASSERT_TRUE(RunUntil([&] { return !car; }, 90.0f)) << "the car never reached the exit";
    EXPECT_EQ(lot->nrOfCars, 0);
    EXPECT_EQ(lot->carsDeparted, 1);
}

TEST_F(F_CarTest, AWorkerTouchingItsCarTwiceInAFrameCountsOnce) {
    db->multiple_workers_in_car = 1.0f;
    Ref<F_Car> car = ParkedCar(2);
    ASSERT_TRUE(car);
    // A second trigger on the car gives the worker two contacts in one frame. Counted twice, they
    // would take workersInCar from 2 to 0 and send the car off without its other worker.
    SphereCollider& second = car->gameObject().AddComponent<SphereCollider>();
    second.radius = 1.0f;
    second.isTrigger = true;
    Return(*WorkersOf(*car).front(), DoorOf(*car));
    Run(0.2f);
    EXPECT_EQ(car->workersInCar, 1);
    EXPECT_TRUE(car->pathManager->currentPath.empty()) << "it waits for the other one";
}

TEST_F(F_CarTest, ALeavingCarTurnsToTheYawOfItsRotationsYComponent) {
    // The y component of a pure yaw rotation is sin(yaw / 2): 1 for 180 degrees and 0 for 0
    // degrees. The car turns to minus that number taken as degrees, so -1 and 0.
    for (const auto& [yaw, expected] :
         std::vector<std::pair<float, float>>{{180.0f, -1.0f}, {0.0f, 0.0f}}) {
        F_Car& car = *Arrival();
        car.transform().SetRotation(EulerDegrees(Vec3(0.0f, yaw, 0.0f)));
        car.ExitParking();
        const Quat turned = car.transform().Rotation();
        const Quat wanted = EulerDegrees(Vec3(0.0f, expected, 0.0f));
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_NEAR(std::abs(glm::dot(turned, wanted)), 1.0f, 1e-6f) << yaw;
        // Removes the car and steps once so that it does not block the next arrival.
        scene.Destroy(car.gameObject());
        Run(kFrame);
    }
}

}  // namespace
}  // namespace tw
