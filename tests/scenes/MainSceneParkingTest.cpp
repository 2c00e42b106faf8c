// The parking lot on the real MainScene: a new game lives on the workers its
// cars bring, and the parked cars of a save come back with their workers.
#include <string>

#include "MainSceneFixture.h"
#include "factory/F_Transporter.h"
#include "factory/F_Worker.h"
#include "parking/F_Car.h"
#include "parking/Parking_Controller.h"
#include "parking/PathManager.h"
#include "platform/nav/NavAgent.h"
#include "state/D_Con.h"
#include "state/DataBase.h"

namespace tw {
namespace {

class MainSceneParkingTest : public MainSceneFixture {
protected:
    Parking_Controller& Lot() { return *Parking_Controller::Instance(); }

    // Returns the live cars in the order the tag lookup gives them. The IsAlive check leaves out a
    // car that the lookup still lists although the scene no longer counts it as alive. The restore
    // test matches cars[i] with place i, so it relies on this order.
    std::vector<F_Car*> Cars() const {
        std::vector<F_Car*> cars;
        for (GameObject* object : scene.FindWithTag(F_Car::kTag)) {
            if (scene.IsAlive(object->id())) cars.push_back(object->GetComponent<F_Car>());
        }
        return cars;
    }

    // Matches by address, so the argument must be the scene's own F_Car as Cars() returns it; a
    // copy would match no worker. A worker without a car is left out, because the address of a
    // reference is not null.
    std::vector<F_Worker*> WorkersOf(const F_Car& car) const {
        std::vector<F_Worker*> of;
        for (GameObject* object : scene.FindWithTag("worker")) {
            F_Worker* worker = object->GetComponent<F_Worker>();
            if (worker->car.Get() == &car) of.push_back(worker);
        }
        return of;
    }

    // A save of the parking lot in one of the two formats.
    void StoreParking(bool record, int lvl, int cars, const std::vector<int>& counts) {
        if (record) {
            Dt data;
            data.parking_lvl = lvl;
            data.parking_nrOfCars = cars;
            data.parking_nrOfWorkersinCar_count = static_cast<int>(counts.size());
            // std::copy writes into the list a fresh Dt already holds and does not lengthen it, so
            // counts must not have more entries than that list.
            std::copy(counts.begin(), counts.end(), data.parking_nrOfWorkersinCar->begin());
            StoreRecord(data);
            return;
        }
        store.SetInt("save", 1);
        store.SetInt("Pa0", lvl);
        store.SetInt("Pa2", cars);
        // This is the number of worker counts, not of cars. The two may differ: the case "three
        // cars" stores 3 cars but 4 counts.
        store.SetInt("Pa3", static_cast<int>(counts.size()));
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // The index follows the prefix directly, so the counts {2, 1} go to Pa40 and Pa41.
            store.SetInt("Pa4" + std::to_string(i), counts[i]);
        }
    }
};

TEST_F(MainSceneParkingTest, ANewGameRunsOnTheWorkersItsCarsBring) {
    Build();
    // Stops at the first departure; 1200 s is only the upper limit.
    const bool departed = RunUntil([&] { return Lot().carsDeparted > 0; }, 1200.0f);
    ASSERT_TRUE(departed) << "no car left in 20 min";
    EXPECT_GE(Lot().carsArrived, 6);
    EXPECT_GE(Lot().carsParked, 6);
    EXPECT_GT(DataBase::Instance()->money, 0.0);
    for (GameObject* object : scene.FindWithTag("worker")) {
        EXPECT_TRUE(object->GetComponent<F_Worker>()->car) << "every worker came by car";
    }
}

// One saved lot and what must come back from it. The length of workers is also the number of cars
// expected, which can be lower than savedCars.
struct RestoreCase {
    const char* what;
    int lvl, savedCars;
    std::vector<int> counts;
    std::vector<int> workers;  // per restored car, in place order
};

TEST_F(MainSceneParkingTest, ParkedCarsOfASaveComeBackIntoTheFirstPlacesWithTheirWorkers) {
    // In the first case the fourth count has no car and is ignored. In the second a stored 0 comes
    // back as one worker. In the third, level 1 has room for six of the seven saved cars.
    const std::vector<RestoreCase> cases = {
        {"three cars", 2, 3, {2, 1, 1, 2}, {2, 1, 1}},
        // Saved before the car let anyone out: one worker, so it leaves again.
        {"a count of 0", 1, 2, {0, 2}, {1, 2}},
        {"more cars than open places", 1, 7, {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
    };
    for (const bool record : {true, false}) {
        for (const RestoreCase& test : cases) {
            const std::string what = std::string(test.what) + (record ? ", record" : ", keys");
            // Each case needs a scene built from its own save alone. Without DeleteAll, entries of
            // the previous case would stay beside the new ones, such as the record of the first
            // pass when the second one stores keys.
            scene.TearDown();
            store.DeleteAll();
            StoreParking(record, test.lvl, test.savedCars, test.counts);
            Build();
            // A single frame, so that no newly arriving car joins the restored ones and the exact
            // counts below hold.
            RunFor(kFrame);

            const std::vector<F_Car*> cars = Cars();
            ASSERT_EQ(cars.size(), test.workers.size()) << what;
            EXPECT_EQ(Lot().lvl, test.lvl) << what;
            EXPECT_EQ(Lot().nrOfCars, static_cast<int>(cars.size())) << what;
            EXPECT_EQ(Lot().TakenPlaces(), static_cast<int>(cars.size())) << what;
            for (std::size_t i = 0; i < cars.size(); ++i) {
                const F_Car& car = *cars[i];
                // Places are filled row by row: car 0 is at row 0, column 0, and car kColumns is
                // at row 1, column 0. parkingCoord_x holds the row and parkingCoord_y the column.
                const int row = static_cast<int>(i) / Parking_Controller::kColumns;
                const int column = static_cast<int>(i) % Parking_Controller::kColumns;
                EXPECT_EQ(car.parkingCoord_x, row) << what << ", car " << i;
                EXPECT_EQ(car.parkingCoord_y, column) << what << ", car " << i;
                const Vec3 place = Lot().PositionOf(Lot().places[i]);
                // A parked car is not centred on its place: in even rows it stands 0.08 further
                // along z, in odd rows 0.08 back.
                const float shift = row % 2 == 0 ? 0.08f : -0.08f;
                EXPECT_LT(glm::distance(car.transform().Position(), place + Vec3(0, 0, shift)),
                          1e-4f)
                    << what << ", car " << i;
                EXPECT_EQ(car.workersInCar, test.workers[i]) << what << ", car " << i;
                // An empty path means the car already stands on its place and is not driving in.
                EXPECT_TRUE(car.pathManager->currentPath.empty()) << what << ", car " << i;
                for (const F_Worker* worker : WorkersOf(car)) {
                    EXPECT_EQ(worker->currentState, CurrentState::gotoProduction)
                        << what << ", car " << i;
                }
                EXPECT_EQ(WorkersOf(car).size(), static_cast<std::size_t>(test.workers[i]))
                    << what << ", car " << i;
            }
        }
    }
}

TEST_F(MainSceneParkingTest, AReloadAfterALongPauseRestoresNoCarTwice) {
    StoreParking(true, 2, 3, {1, 1, 1});
    Build();
    RunFor(kFrame);  // the first arrival comes after 0.5 s
    const std::size_t cars = Cars().size();
    const std::size_t workers = scene.FindWithTag("worker").size();
    ASSERT_EQ(cars, 3u);
    // An hour passes on the clock while the scene is paused. The frame after the return must leave
    // as many cars and workers as before.
    scene.NotifyPause(true);
    clock.Advance(3600);
    scene.NotifyPause(false);
    RunFor(kFrame);
    EXPECT_EQ(Cars().size(), cars);
    EXPECT_EQ(scene.FindWithTag("worker").size(), workers);
    // Compares the occupied places with the car counter, so a place taken twice over would show
    // even if the number of car objects were right.
    EXPECT_EQ(Lot().TakenPlaces(), Lot().nrOfCars);
}

TEST_F(MainSceneParkingTest, AGroundWorkerBackAtTheGroundExitSendsOutOneCar) {
    Build();
    RunFor(kFrame);
    while (Lot().lvl < 9) Lot().UpgradeParking();
    // Marks every place of the nine rows as taken without creating any car objects. A car that
    // Cars() finds later is therefore one that was sent out.
    for (int row = 0; row < 9; ++row) Lot().free_spaces[row].fill(1);
    F_Transporter& transporter = *F_Transporter::Instance();
    // One ground car that waits for one worker; groundCarNr 0 below ties the worker to this entry.
    transporter.workersInGroundCars = {1};
    const Vec3 exit = transporter.parking_ground_exit->transform().Position();
    F_Worker& worker =
        *scene.Instantiate(transporter.workerTemplate, "Worker", exit).GetComponent<F_Worker>();
    worker.groundCarNr = 0;
    worker.currentState = CurrentState::departured;
    // The worker was created on the exit itself, so with its path cleared it has no way left to
    // walk.
    worker.agent->ResetPath();
    RunFor(0.2f);
    const std::vector<F_Car*> cars = Cars();
    ASSERT_EQ(cars.size(), 1u);
    // Row 8 is the last of the nine rows, and the car that leaves frees exactly one place there.
    EXPECT_EQ(cars[0]->parkingCoord_x, 8);
    EXPECT_EQ(Lot().TakenPlaces(), 9 * Parking_Controller::kColumns - 1);
    EXPECT_TRUE(scene.FindWithTag("worker").empty());
}

TEST_F(MainSceneParkingTest, PrestigeResetsTheLotInBothFormats) {
    StoreParking(true, 5, 3, {2, 1, 1});
    Build();
    RunFor(kFrame);
    // Both formats are written first, so that each of the two resets has something to clear.
    Lot().Save();
    Lot().Save_New();
    Lot().ResetSaveOnPrestige();
    Lot().ResetSaveOnPrestige_New();
    // Pa40 and Pa4119 are the keys for index 0 and index 119, the two ends of the list of 120
    // counts.
    for (const char* key : {"Pa0", "Pa1", "Pa2", "Pa3", "Pa40", "Pa4119"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    const Dt& data = D_Con::Instance()->data;
    EXPECT_EQ(data.parking_lvl, 1);
    EXPECT_EQ(data.parking_boothLvl, 1);
    EXPECT_EQ(data.parking_nrOfCars, 0);
    EXPECT_EQ(data.parking_nrOfWorkersinCar_count, 0);
    // The reset sets the counts to zero but keeps the list at its 120 entries.
    EXPECT_EQ(*data.parking_nrOfWorkersinCar, std::vector<int>(120, 0));
}

}  // namespace
}  // namespace tw
