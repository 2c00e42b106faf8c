/*
 * Checks how the lot hands out places, holds cars at the entry barrier, sets prices and open rows
 * from its levels, and runs the ground rows. Tests write levels and grid cells directly, call the
 * matching update methods, and then try an arrival or step the scene. A ground car is destroyed at
 * the entrance while its grid cell stays taken; its workers are counted in the transporter's
 * workersInGroundCars, and the last one back causes a new car to drive out. The grid, the car
 * counter and the worker counts are kept separately, so the tests check them one by one.
 */
#include <cmath>
#include <string>

#include "ParkingTestLot.h"
#include "parking/Parking_Barier_In.h"
#include "parking/Parking_EntryChecker.h"

namespace tw {
namespace {

using Place = Parking_Controller::Place;

class Parking_ControllerTest : public ParkingTestLot {
protected:
    void SetUp() override {
        Build();
        Run(kFrame);
        // Leaves one worker per car, which the ground car test relies on when it expects a single
        // entry of 1.
        db->multiple_workers_in_car = 0.0f;
    }

    void Destroy(F_Car* car) {
        scene.Destroy(car->gameObject());
        // The step lets the removal take effect before the next arrival is tried.
        Run(kFrame);
    }

    // A worker of the ground car whose entry in workersInGroundCars is `nr`,
    // back at the ground exit.
    F_Worker& GroundWorkerBack(int nr) {
        const Vec3 at = transporter->parking_ground_exit->transform().Position();
        F_Worker& worker =
            *scene.Instantiate(transporter->workerTemplate, "Worker", at).GetComponent<F_Worker>();
        // Set before the scene is stepped, so that the contact at the exit is charged to the right
        // entry.
        worker.groundCarNr = nr;
        Return(worker, at);
        return worker;
    }
};

TEST_F(Parking_ControllerTest, ACarTakesTheFirstFreePlaceOfTheOpenRowsAndNoneWhenTheyAreFull) {
    struct Case {
        const char* what;
        int lvl;
        std::vector<Place> taken;
        int fullRows;
        std::optional<Place> place;
    };
    // The level is the number of open rows. With two full rows at level 2, row 2 is empty but
    // closed, so no car may come.
    const std::vector<Case> cases = {
        {"an empty lot", 1, {}, 0, Place{0, 0}},
        {"a gap in the first row", 2, {{0, 0}, {0, 1}, {0, 2}, {0, 4}}, 0, Place{0, 3}},
        {"the next row, column by column", 3, {{1, 0}}, 1, Place{1, 1}},
        {"level 9 opens the first ground row", 9, {}, 8, Place{8, 0}},
        {"all open places taken", 1, {}, 1, std::nullopt},
        {"closed rows stay closed", 2, {}, 2, std::nullopt},
    };
    for (const Case& test : cases) {
        lot->free_spaces = {};
        TakeAllPlaces(test.fullRows);
        for (const auto& [row, column] : test.taken) lot->free_spaces[row][column] = 1;
        lot->lvl = test.lvl;
        // Written by hand because lvl is set without an upgrade; level 9 with six columns gives
        // 54.
        lot->nrOfAllSpaces = test.lvl * Parking_Controller::kColumns;
        lot->UpdateFreeSpacesTxt();
        // The free count does not come from the grid: it stays above zero even where each open
        // cell is taken. A refused arrival is therefore the grid's doing.
        ASSERT_GT(lot->nrOfFreeSpaces, 0) << test.what << ": only the grid holds cars back";
        // Taken before the attempt, to show that a refused arrival marks no cell.
        const int takenBefore = lot->TakenPlaces();

        F_Car* car = Arrival();
        if (!test.place) {
            EXPECT_EQ(car, nullptr) << test.what;
            EXPECT_EQ(lot->TakenPlaces(), takenBefore) << test.what;
            continue;
        }
        ASSERT_NE(car, nullptr) << test.what;
        const auto [row, column] = *test.place;
        EXPECT_EQ(Place(car->parkingCoord_x, car->parkingCoord_y), *test.place) << test.what;
        EXPECT_EQ(lot->free_spaces[row][column], 1) << test.what;
        // Surface cars head for their own place, while cars for the ground rows share the entrance
        // as target, whatever their column.
        const int index = row < Parking_Controller::kSurfaceRows
                              ? Parking_Controller::PlaceIndex(row, column)
                              : Parking_Controller::kGroundEntrance;
        EXPECT_EQ(car->target_parking.Get(), lot->places[index].Get()) << test.what;
        EXPECT_EQ(car->transform().Position(), lot->PositionOf(lot->node_0)) << test.what;
        // Clears the spawn area, or the next case would get no car.
        Destroy(car);
    }
}

TEST_F(Parking_ControllerTest, NoCarIsCreatedWhileTheSpawnAreaIsOccupied) {
    ASSERT_NE(Arrival(), nullptr);
    // Gives the entry checker a step to notice the new car.
    Run(kFrame);
    ASSERT_TRUE(lot->entryChecker->occupied);
    EXPECT_EQ(Arrival(), nullptr);
    // The first car drives on by itself and so frees the area.
    ASSERT_TRUE(RunUntil([&] { return !lot->entryChecker->occupied; }, 5.0f));
    EXPECT_NE(Arrival(), nullptr);
}

TEST_F(Parking_ControllerTest, TheEntryBarrierHoldsEachCarForItsBoothTime) {
    // The extra upgrade after the loop tests levels 2 and 12, and then the cap twice: 50 and 60
    // both end at 50.
    for (const int boothLvl : {1, 11, 50, 60}) {
        scene.TearDown();
        Build();
        Run(kFrame);
        // The second condition ends the loop for 60, since upgrades have no effect from the cap
        // on.
        while (lot->boothLvl < boothLvl && lot->boothLvl < Parking_Controller::kMaxBoothLvl) {
            lot->UpgradeParkingBooth();
        }
        lot->UpgradeParkingBooth();  // at 50 this changes nothing
        const int lvl = std::min(boothLvl + 1, Parking_Controller::kMaxBoothLvl);
        // Ten cars a minute at level 1 and one more per level: level 2 gives 60 / 11, about 5.45
        // s, and level 50 gives 60 / 59, about 1.02 s.
        const float expected = 60.0f / (10.0f + static_cast<float>(lvl - 1));
        ASSERT_EQ(lot->boothLvl, lvl);
        EXPECT_FLOAT_EQ(lot->boothTime, expected) << lvl;
        EXPECT_FLOAT_EQ(lot->barier_in->entry_time, expected) << lvl;

        F_Car* car = Arrival();
        ASSERT_NE(car, nullptr);
        Parking_Barier_In& barrier = *lot->barier_in;
        ASSERT_TRUE(RunUntil([&] { return barrier.processing; }, 10.0f));
        EXPECT_EQ(lot->nrOfCars, 0);
        float held = 0.0f;
        // The 20 s limit ends the wait if the car is never let through; the time check below then
        // fails.
        while (!car->pathManager->enter && held < 20.0f) {
            Run(kFrame);
            held += kFrame;
        }
        // Counted down in ticks of 0.1 s, then one more tick before it opens.
        const float ticks = std::ceil(expected / Parking_Barier_In::kTick - 1e-3f);
        // At level 2, 5.45 s rounds up to 55 ticks, and one more makes 5.6 s. The small amount
        // subtracted before rounding keeps float error from adding a tick to a whole quotient.
        EXPECT_NEAR(held, (ticks + 1.0f) * Parking_Barier_In::kTick, 2.5f * kFrame) << lvl;
        EXPECT_TRUE(barrier.barierOpened);
        EXPECT_EQ(lot->nrOfCars, 1) << "counted in when the barrier opens";
    }
}

TEST_F(Parking_ControllerTest, ExpressEntryChanceIsTheBoosterLevelInPercentSteps) {
    struct Case {
        float profitStep;
        int lvl;
        int draw;
        bool express;
    };
    // The draw must be below step times level in percent: 0.05 at level 3 gives 15, so 14 passes
    // and 15 does not. At level 20 the limit is 100 and even 99 passes.
    const std::vector<Case> cases = {
        {0.05f, 0, 0, false}, {0.05f, 1, 0, true},   {0.05f, 1, 4, true},   {0.05f, 1, 5, false},
        {0.05f, 3, 14, true}, {0.05f, 3, 15, false}, {0.05f, 20, 99, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parking_Barier_In::IsExpressEntry(c.profitStep, c.lvl, c.draw), c.express)
            << c.lvl << " levels, draw " << c.draw;
    }
}

TEST_F(Parking_ControllerTest, PricesSignAndOpenRowsFollowTheLevels) {
    lot->lvl = 3;
    lot->boothLvl = 3;
    // Levels assigned directly do not go through an upgrade, so the prices are refreshed by hand.
    lot->UpdateUpgradePrice();
    lot->UpdateBoothUpgradePrice();
    EXPECT_DOUBLE_EQ(lot->upgradePrice, 1'000'000.0);
    EXPECT_DOUBLE_EQ(lot->boothUpgradePrice, 1'000.0);
    for (const auto& [free, text] : std::vector<std::pair<int, std::string>>{
             {0, "000"}, {5, "005"}, {99, "099"}, {100, "100"}, {120, "120"}}) {
        // Padded with zeros to three digits, so 5 becomes 005 and 120 stays as it is.
        EXPECT_EQ(Parking_Controller::FreeSpacesText(free), text);
    }

    lot->lvl = 8;
    // Goes from level 8 to 9, and 9 rows of 6 places make 54.
    lot->UpgradeParking();
    EXPECT_EQ(lot->nrOfAllSpaces, 54);
    EXPECT_EQ(lot->freeSpacesText, "054");
    for (int row = 0; row < Parking_Controller::kRows; ++row) {
        EXPECT_EQ(lot->rows[row]->activeSelf(), row < 9) << row;
        // A row may have no pack. Where there is one, it shows exactly while its row is closed.
        if (lot->enviroment_packs[row]) {
            EXPECT_EQ(lot->enviroment_packs[row]->activeSelf(), row >= 9) << row;
        }
    }
    EXPECT_FLOAT_EQ(lot->sign->transform().Position().z, layout.sign.positions[9].z);
}

TEST_F(Parking_ControllerTest, AGroundCarVanishesAtTheEntranceAndItsWorkerComesOutAtTheGroundExit) {
    lot->lvl = 9;
    lot->nrOfAllSpaces = 54;
    // With the surface full, the first free place is (8, 0), in the first ground row.
    TakeAllPlaces(Parking_Controller::kSurfaceRows);
    lot->UpdateFreeSpacesTxt();
    Ref<F_Car> car = *Arrival();
    ASSERT_TRUE(RunUntil([&] { return !car; }, 60.0f)) << "the car never reached the entrance";
    EXPECT_EQ(lot->carsParked, 1);
    EXPECT_EQ(lot->free_spaces[8][0], 1) << "the ground place stays taken";
    ASSERT_TRUE(RunUntil([&] { return !Workers().empty(); }, 2.0f));
    // One entry per ground car, holding how many of its workers are out; groundCarNr is the index
    // into it.
    ASSERT_EQ(transporter->workersInGroundCars, std::vector<int>{1});
    F_Worker& worker = *Workers().front();
    EXPECT_EQ(worker.groundCarNr, 0);
    EXPECT_LT(glm::distance(worker.transform().Position(),
                            transporter->parking_ground_exit->transform().Position()),
              0.5f);
    EXPECT_EQ(lot->nrOfWorkersinCar[Parking_Controller::PlaceIndex(8, 0)], 1);

    // Back from its shift: a car drives out of the ground rows and frees the place.
    Return(worker, transporter->parking_ground_exit->transform().Position());
    ASSERT_TRUE(RunUntil([&] { return !Cars().empty(); }, 1.0f));
    EXPECT_TRUE(Workers().empty());
    // The entry drops to 0 but is not removed, so the indexes held by workers of later cars stay
    // valid.
    EXPECT_EQ(transporter->workersInGroundCars, std::vector<int>{0});
    EXPECT_EQ(lot->free_spaces[8][0], 0);
    // This is a new car created at the ground exit; the one that arrived is already destroyed.
    Ref<F_Car> leaving = *Cars().front();
    EXPECT_EQ(leaving->transform().Position(), lot->PositionOf(lot->node_ground_exit));
    ASSERT_TRUE(RunUntil([&] { return !leaving; }, 60.0f)) << "the car never left";
    EXPECT_EQ(lot->nrOfCars, 0);
    EXPECT_EQ(lot->carsDeparted, 1);
}

// Two contacts of one worker in a frame (two volumes on the exit) still count one worker.
TEST_F(Parking_ControllerTest, EachGroundWorkerCountsOnceAndTheLastOneSendsOneCarOut) {
    lot->lvl = 9;
    lot->free_spaces[8][2] = 1;
    lot->free_spaces[8][4] = 1;
    // Entry 0 has its workers back already and entry 1 still waits for two, which the two returns
    // below bring in.
    transporter->workersInGroundCars = {0, 2};
    SphereCollider& second = transporter->parking_ground_exit->AddComponent<SphereCollider>();
    second.radius = 0.6f;
    // At height 1.0 with radius 0.6 it overlaps the worker's sphere, which sits at height 0.9.
    second.center = Vec3(0.0f, 1.0f, 0.0f);
    second.isTrigger = true;
    GroundWorkerBack(1);
    Run(3 * kFrame);
    // Two contacts take off only one worker, so the entry goes from 2 to 1 and no car may leave
    // yet.
    EXPECT_EQ(transporter->workersInGroundCars, (std::vector<int>{0, 1}));
    EXPECT_TRUE(Cars().empty());
    EXPECT_TRUE(Workers().empty());
    GroundWorkerBack(1);
    Run(3 * kFrame);
    EXPECT_EQ(transporter->workersInGroundCars, (std::vector<int>{0, 0}));
    ASSERT_EQ(Cars().size(), 1u);
    // A group is not tied to a particular cell: the lowest taken column is freed, here 2 rather
    // than 4.
    EXPECT_EQ(lot->free_spaces[8][2], 0) << "the first taken ground place is freed";
    EXPECT_EQ(lot->free_spaces[8][4], 1);
}

// The lot shrank under a returning group: a car still drives out, freeing nobody's place.
TEST_F(Parking_ControllerTest, AGroundGroupBackWithNoGroundPlaceTakenFreesNoPlace) {
    lot->lvl = 9;
    // Fills the surface rows only, so the ground rows hold no taken cell that could be freed.
    TakeAllPlaces(Parking_Controller::kSurfaceRows);
    transporter->workersInGroundCars = {1};
    GroundWorkerBack(0);
    ASSERT_TRUE(RunUntil([&] { return !Cars().empty(); }, 1.0f));
    Ref<F_Car> leaving = *Cars().front();
    // A row of -1 marks a car without a place, so its departure must leave the grid alone.
    EXPECT_EQ(leaving->parkingCoord_x, -1);
    EXPECT_EQ(lot->TakenPlaces(), Parking_Controller::kSurfacePlaces);
    EXPECT_FALSE(leaving->pathManager->currentPath.empty()) << "it drives to the exit";
    EXPECT_TRUE(RunUntil([&] { return !leaving; }, 60.0f));
}

}  // namespace
}  // namespace tw
