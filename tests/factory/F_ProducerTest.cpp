/*
 * Checks the producers: levels, prices and rates, the timing of a production step, the queues at
 * their four lines, and saving. The pure arithmetic is tested by setting fields and calling one
 * update method. The timed behaviour needs a started producer, a body at a stand and a queued
 * worker, after which the scene is stepped and frames are counted. Lines have two numberings: a
 * producer's own lines run from 0 to 3, while the data base and the worker helper use producer * 4
 * + line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "StationsTestFloor.h"
#include "boosts/Boosters_Data.h"
#include "factory/CarProd_Controller.h"
#include "factory/CarProd_Spawner.h"
#include "factory/Stand_P0_Controller.h"
#include "platform/ui/UiImage.h"

namespace tw {
namespace {

using F_ProducerTest = StationsFloor;

TEST_F(F_ProducerTest, LevelBandsAndMainLevelMilestones) {
    F_Producer& producer = *producers[4];
    producer.idx = 4;
    struct Row {
        int lvl, mainLvl, band, rLvl;
    };
    // The band grows at levels 100, 200, 1000 and 1500, and rLvl is the level divided by 25 *
    // band, rounded down. Level 150 gives 150 / 50 = 3, level 999 gives 999 / 100 = 9, and level
    // 1000 drops to 1000 / 250 = 4. The rows sit on both sides of a change to catch a limit that
    // is off by one.
    const Row rows[] = {
        {24, 0, 1, 0},     {25, 1, 1, 1},     {99, 3, 1, 3},     {100, 4, 2, 2},
        {149, 4, 2, 2},    {150, 5, 2, 3},    {200, 6, 4, 2},    {999, 13, 4, 9},
        {1000, 14, 10, 4}, {1250, 15, 10, 5}, {1500, 16, 20, 3}, {3499, 19, 20, 6},
        {3500, 20, 20, 7},
    };
    const std::vector<int> milestones = {25,  50,  75,  100,  150,  200,  300,  400,  500,  600,
                                         700, 800, 900, 1000, 1250, 1500, 2000, 2500, 3000, 3500};
    // Moves on when a row's level comes up, so the rows must stay in rising order. The check after
    // the loop proves that none was passed over.
    std::size_t row = 0;
    for (int level = 1; level <= 3500; ++level) {
        const int before = producer.mainLvl;
        producer.UpgradeLvl();
        const bool milestone =
            std::find(milestones.begin(), milestones.end(), level) != milestones.end();
        // The main level rises by one on a milestone and stays put on any other level; the twenty
        // milestones lead to main level 20.
        ASSERT_EQ(producer.mainLvl - before, milestone ? 1 : 0) << "level " << level;
        if (row < std::size(rows) && rows[row].lvl == level) {
            EXPECT_EQ(producer.mainLvl, rows[row].mainLvl) << level;
            EXPECT_EQ(producer.rLvl_multiplier, rows[row].band) << level;
            EXPECT_EQ(producer.rLvl, rows[row].rLvl) << level;
            ++row;
        }
    }
    EXPECT_EQ(row, std::size(rows));
    producer.UpdateLvlName();
    producer.UpdateLvlDescription();
    // The text keys carry the producer index and then 19 at main level 20, the highest one reached
    // here.
    EXPECT_EQ(producer.lvlName, "prodlvl_name_4_19");
    EXPECT_EQ(producer.lvlDescription, "prodlvl_desc_4_19");
}

TEST_F(F_ProducerTest, ProcessingTimeAndCarsPerMinuteInSinglePrecision) {
    F_Producer& producer = *producers[7];
    db.produceTimes_init[7] = 6.0f;
    struct Row {
        int speedLvl, lines;
        float processing, carsPerMin;
    };
    // A speed level multiplies the time by 0.99, so level 1 gives 5.94 s and level 100 gives 6 *
    // 0.366 = 2.2 s. Cars per minute are lines * 60 / time: three lines at 6 s make 30.
    const Row rows[] = {
        {0, 3, 6.0f, 30.0f},
        {0, 1, 6.0f, 10.0f},
        {1, 1, 5.94f, 60.0f / 5.94f},
        {100, 4, 6.0f * 0.36603234f, 4 * 60.0f / (6.0f * 0.36603234f)},
    };
    for (const Row& r : rows) {
        producer.speedLvl = r.speedLvl;
        producer.workingLines = r.lines;
        producer.UpdateCarsPerMin();
        EXPECT_NEAR(producer.processing, r.processing, 1e-4f) << r.speedLvl;
        EXPECT_NEAR(producer.carsPerMin, r.carsPerMin, 1e-3f) << r.speedLvl;
    }
}

TEST_F(F_ProducerTest, PricesOfLevelSpeedAndLines) {
    F_Producer& producer = *producers[3];
    producer.lvl = 10;
    producer.speedLvl = 7;
    producer.UpdateUpgradePrice();
    producer.UpdateSpeedUpgradePrice();
    // Both prices grow by a fixed factor per level from a base of their own: 1.096 to the 10th
    // power is about 2.5, so the upgrade costs about 25,000. The tolerance scales with the price
    // because a fixed one would mean little at this size.
    const double upgrade = 10000 * std::pow(1.096, 10);
    const double speed = 259000 * std::pow(1.18, 7);
    EXPECT_NEAR(producer.upgradePrice, upgrade, upgrade * 1e-6);
    EXPECT_NEAR(producer.speedUpgradePrice, speed, speed * 1e-6);

    for (int lines = 1; lines <= 3; ++lines) {
        producer.workingLines = lines;
        producer.UpdateWorkingLinePrice();
        // The table holds three prices per producer, for the second to the fourth line. Producer 3
        // starts at 3 * 3 = 9, so one working line reads index 9 and three read index 11.
        EXPECT_DOUBLE_EQ(producer.workingLinePrice, db.assemblyLine_price[9 + lines - 1]);
    }

    // Producer 8 with three lines reads index 8 * 3 + 2 = 26. Once the fourth line is bought there
    // is no next price, and stepping on would read index 27, so the old price has to stay.
    F_Producer& last = StartProducer(8);
    last.workingLines = 3;
    last.UpdateWorkingLinePrice();
    const double fourthLine = last.workingLinePrice;
    last.AddWorkingLine();
    EXPECT_EQ(last.workingLines, 4);
    EXPECT_DOUBLE_EQ(last.workingLinePrice, fourthLine);
}

TEST_F(F_ProducerTest, CarValueFromMainLevelMultiplierAndLevel) {
    F_Producer& producer = *producers[2];
    struct Row {
        int lvl, mainLvl;
        double value;
    };
    // The value is 2 * multiplier * (720 + 216 * level), with the multiplier picked by the main
    // level. For level 30 that is 2 * 2 * 7200 = 28800.
    const Row rows[] = {
        {0, 0, 2 * 1 * 720.0},
        {30, 1, 2 * 2 * (720.0 + 216.0 * 30)},
        {3500, 20, 2 * db.v_multiplier[2][20] * (720.0 + 216.0 * 3500)},
    };
    for (const Row& r : rows) {
        producer.lvl = r.lvl;
        producer.mainLvl = r.mainLvl;
        producer.UpdateTotalCarValue();
        EXPECT_DOUBLE_EQ(producer.totalCarValue, r.value) << r.lvl;
    }
}

TEST(F_ProducerExpress, ChanceGrowsByProfitStepPerLevel) {
    struct Row {
        float step;
        int lvl;
        int instantDraws;  // draws 0 .. n-1 of 0..99 are instant
    };
    // A draw is instant when it lies below step * level in percent: level 7 at 0.05 makes draws 0
    // to 34 instant and 35 not. Going through all hundred draws shows a rounding slip at that
    // edge.
    const Row rows[] = {{0.05f, 0, 0}, {0.05f, 1, 5}, {0.05f, 7, 35}, {0.05f, 20, 100}};
    for (const Row& r : rows) {
        int instant = 0;
        // Draw 0 is the case to watch at level 0: it must not count as below a chance of zero.
        for (int draw = 0; draw < 100; ++draw) {
            const bool express = F_Producer::IsExpressStep(r.step, r.lvl, draw);
            EXPECT_EQ(express, draw < r.instantDraws) << r.lvl << " draw " << draw;
            instant += express ? 1 : 0;
        }
        EXPECT_EQ(instant, r.instantDraws);
    }
}

// The express booster read from the booster data: level 0 never makes a step
// instant, level 20 at the default step always does (and shows the icon).
TEST_F(F_ProducerTest, ExpressBoosterLevelsZeroAndTwenty) {
    db.produceTimes_init[3] = 1.0f;
    Boosters_Data& boosters = scene.CreateObject("Boosters").AddComponent<Boosters_Data>();
    F_Producer& producer = StartProducer(3);
    StandController& stand = *producer.stands[0];
    struct Row {
        int lvl;
        int framesPerStep;  // from the start of the step to the part being done
        bool icon;
    };
    // Levels 0 and 20 are used because their result does not depend on the random draw, so eight
    // repeats must agree. A full 1 s step takes 66 frames; an instant one takes a single wait of
    // 0.1 s, or 6 frames.
    for (const Row& r : {Row{0, 66, false}, Row{20, 6, true}}) {
        // The producer keeps running while the level changes, so this also shows that the booster
        // is read anew and not once at the start.
        boosters.booster_producer_express_lvl[3] = r.lvl;
        for (int step = 0; step < 8; ++step) {
            // The stand is set back by hand before each step: with the part still marked as
            // prepared, the wait below would end at once.
            stand.hasPart = true;
            stand.preparedByWorker = false;
            F_Worker& worker = QueuedWorker(12);
            ASSERT_GE(
                FramesUntil([&] { return worker.currentState == CurrentState::production; }, 60),
                0);
            EXPECT_EQ(FramesUntil([&] { return stand.preparedByWorker; }, 100), r.framesPerStep)
                << "level " << r.lvl << " step " << step;
            EXPECT_EQ(producer.icon_express[0]->activeSelf(), r.icon) << "level " << r.lvl;
        }
    }
}

TEST_F(F_ProducerTest, OneSecondStepIsTenTicksAndOneMoreWaitAtSixtyFrames) {
    db.produceTimes_init[0] = 1.0f;
    F_Producer& producer = StartProducer(0);
    producer.progress_circle_fill[0] = producer.progress_circle[0]->AddComponent<UiImage>();
    producer.stands[0]->hasPart = true;
    F_Worker& worker = QueuedWorker(0);
    const int toStart =
        FramesUntil([&] { return worker.currentState == CurrentState::production; }, 60);
    ASSERT_GE(toStart, 0);
    EXPECT_TRUE(producer.progress_circle[0]->activeSelf());
    EXPECT_FALSE(producer.icon_express[0]->activeSelf());

    // Collects the remaining time whenever it changes, so one entry stands for one tick although
    // the test looks at every frame.
    std::vector<float> left;
    const int toFinish = FramesUntil(
        [&] {
            if (left.empty() || left.back() != producer.processing_actual[0])
                left.push_back(producer.processing_actual[0]);
            return producer.stands[0]->preparedByWorker;
        },
        200);
    EXPECT_EQ(toFinish, 66);      // 11 waits of 0.1 s, six frames each
    ASSERT_GE(left.size(), 10u);  // left[i]: after tick i + 1
    EXPECT_GT(left[8], 0.0f);
    // Ten subtractions of 0.1 from 1 do not come out exact in binary. The remainder must not end
    // up above zero, or the step would need another tick and last six frames longer.
    EXPECT_LE(left[9], 0.0f);  // the tenth tick leaves nothing
    EXPECT_NEAR(left[9], 0.0f, 1e-6f);
    EXPECT_EQ(worker.currentState, CurrentState::produced);
    EXPECT_FALSE(worker.actualProducer);
    // Finishing does all of this together: the worker is released and counted, the queue and its
    // line count shrink, the part is added up and the circle is hidden at a full bar.
    EXPECT_EQ(worker.partsDone, 1);
    EXPECT_TRUE(producer.workersInLines[0].empty());
    EXPECT_DOUBLE_EQ(producer.producedParts, 1.0);
    EXPECT_FALSE(producer.progress_circle[0]->activeSelf());
    EXPECT_FLOAT_EQ(producer.progressFill[0], 1.0f);
    EXPECT_FLOAT_EQ(producer.progress_circle_fill[0]->fillAmount, 1.0f);
    EXPECT_EQ(db.workersInProdL_real[0], 0);
}

TEST_F(F_ProducerTest, AWorkerOffTheSpotNeverStartsAndIsResentWhileStill) {
    F_Producer& producer = StartProducer(1);
    producer.stands[2]->hasPart = true;
    F_Worker& worker = QueuedWorker(6, Vec3(0.25f, 0.0f, 0.0f));
    worker.agent->isStopped = true;  // it stands still, off its slot
    std::vector<double> resent;
    for (int frame = 0; frame < 60 * 3 + 10; ++frame) {
        // Put back before every step, so that each new 0 found afterwards marks one fresh
        // re-slotting and its time can be noted.
        worker.posInLine = -1;
        scene.Step(kFrame);
        if (worker.posInLine == 0) resent.push_back(scene.time().time);
    }
    EXPECT_EQ(worker.currentState, CurrentState::gotoProduction);
    // 190 frames are about 3.2 s, which holds six resends half a second apart.
    ASSERT_EQ(resent.size(), 6u);
    for (std::size_t i = 1; i < resent.size(); ++i)
        EXPECT_NEAR(resent[i] - resent[i - 1], 0.5, 1e-3);

    worker.agent->isStopped = false;  // walking: left alone
    worker.agent->SetDestination(worker.transform().Position() + Vec3(0, 0, 30));
    // One step lets the agent pick up speed before the marker is set; a worker that still stands
    // would be re-slotted like the one above.
    scene.Step(kFrame);
    worker.posInLine = -1;
    Run(1.0f);
    EXPECT_EQ(worker.posInLine, -1);
}

TEST_F(F_ProducerTest, QueueWithoutBodyLosesItsLastWorkerEveryFifteenSeconds) {
    F_Producer& producer = StartProducer(0);
    F_Worker& first = QueuedWorker(1);
    F_Worker& second = QueuedWorker(1, Vec3(0, 0, -0.25f));
    // The first loss may come before a full 15 s, since the countdown does not begin with the
    // queueing; the limit of 960 frames leaves a second to spare. Workers go from the back, so the
    // first in line stays.
    const int toSecond = FramesUntil([&] { return producer.workersInLines[1].size() == 1; }, 960);
    ASSERT_GE(toSecond, 0);
    EXPECT_LE(toSecond, 15 * 60);
    EXPECT_FALSE(second.actualProducer);
    EXPECT_TRUE(producer.workersInLines[1].front() == &first);
    EXPECT_EQ(db.workersInProdL_real[1], 1);

    const int toFirst = FramesUntil([&] { return producer.workersInLines[1].empty(); }, 960);
    // Measured from one loss to the next, the interval is exact: 15 * 60 = 900 frames.
    EXPECT_EQ(toFirst, 15 * 60);
    EXPECT_FALSE(first.actualProducer);
    EXPECT_EQ(db.workersInProdL_real[1], 0);
}

// A step shorter than the countdown's beat must not leave two countdowns running.
TEST_F(F_ProducerTest, ShortStepsKeepOneCountdownPerLine) {
    // 0.2 s is shorter than the one second between countdown ticks, so a step can begin and end
    // between two of them. That is the moment at which a second countdown could be started beside
    // the first.
    db.produceTimes_init[0] = 0.2f;
    F_Producer& producer = StartProducer(0);
    Run(0.3f);  // the countdown ticks on whole seconds from the start
    producer.stands[3]->hasPart = true;
    F_Worker& worker = QueuedWorker(3);
    worker.partsDone = 5;  // leaves after this part
    ASSERT_GE(FramesUntil([&] { return producer.stands[3]->preparedByWorker; }, 120), 0);
    // Taking the body away puts the line back into the state in which waiting workers are lost.
    producer.stands[3]->hasPart = false;
    QueuedWorker(3);
    QueuedWorker(3, Vec3(0, 0, -0.25f));
    const int toSecond = FramesUntil([&] { return producer.workersInLines[3].size() == 1; }, 960);
    ASSERT_GE(toSecond, 0);
    // Two countdowns on one line would take the second worker sooner than 900 frames after the
    // first.
    EXPECT_EQ(FramesUntil([&] { return producer.workersInLines[3].empty(); }, 960), 15 * 60);
}

TEST_F(F_ProducerTest, FinishedWorkerIsReleasedByItsPartsCount) {
    F_Producer& producer = StartProducer(2);
    Run(kFrame);
    struct Row {
        int partsDone;
        bool golden;
        int partsAfter;
        CurrentState state;
        int restRoom;
    };
    // The first part sends a worker to an idle spot, the second and third to rest. A worker who
    // comes with three parts or a negative count heads for the exit and its count is left alone. A
    // golden worker idles after any part here, and its count does not move.
    const Row rows[] = {
        {0, false, 1, CurrentState::produced, -1},  // idle spot
        {1, false, 2, CurrentState::produced, 1},   // rest
        {2, false, 3, CurrentState::produced, 1},   // rest
        {3, false, 3, CurrentState::gotoExitsPoint, -1},
        {-1, false, -1, CurrentState::gotoExitsPoint, -1},
        {2, true, 2, CurrentState::produced, -1},  // golden: idle, no count
    };
    for (const Row& r : rows) {
        F_Worker& worker = QueuedWorker(8);
        worker.partsDone = r.partsDone;
        worker.golden = r.golden;
        producer.FinishProducing(0);
        EXPECT_EQ(worker.partsDone, r.partsAfter) << r.partsDone;
        EXPECT_EQ(worker.currentState, r.state) << r.partsDone;
        EXPECT_EQ(worker.restRoomIdx, r.restRoom) << r.partsDone;
        EXPECT_FALSE(worker.actualProducer);
        EXPECT_TRUE(producer.workersInLines[0].empty());
        EXPECT_TRUE(producer.stands[0]->preparedByWorker);
        // Cleared so that the next row has to set it again.
        producer.stands[0]->preparedByWorker = false;
    }
}

TEST_F(F_ProducerTest, GoldenWorkerShortensTheStepOrdinaryOnesDoNot) {
    db.produceTimes_init[5] = 2.0f;
    // Entry 3 belongs to the golden worker with index 3; its level 4 shortens the step to 0.8 of
    // its length.
    db.goldWorkers_lvl[3] = 4;
    F_Producer& producer = StartProducer(5);
    producer.stands[0]->hasPart = true;
    producer.stands[1]->hasPart = true;
    F_Worker& golden = QueuedWorker(20);
    QueuedWorker(21);
    Run(kFrame);  // started as an ordinary worker, so it stays queued
    golden.golden = true;
    golden.goldWorkerIDX = 3;
    ASSERT_GE(FramesUntil([&] { return producer.processing_actual[1] > 0.0f; }, 60), 0);
    // The first tick is already taken when the step is seen.
    EXPECT_NEAR(producer.processing_actual[0], 2.0f * 0.8f - 0.1f, 1e-5f);
    // The ordinary worker beside it has the full 2 s less one tick, 1.9 s, against 1.5 s for the
    // golden one.
    EXPECT_NEAR(producer.processing_actual[1], 2.0f - 0.1f, 1e-5f);
    // The bar measures against the unshortened step: 1 - 1.6 / 2 = 0.2, so a golden worker's bar
    // starts partly filled.
    EXPECT_NEAR(producer.progressFill[0], 0.2f, 1e-5f);
}

TEST_F(F_ProducerTest, SixthQueuedWorkerAsksForExpressProduction) {
    F_Producer& producer = StartProducer(0);
    for (int n = 1; n <= 6; ++n) {
        QueuedWorker(2);
        // One line with more than five workers is enough; the other three are empty here.
        EXPECT_EQ(producer.HasLongQueue(), n > 5) << n << " queued";
    }
    // Two counts are kept per line: the real one follows the queue, the other is a load that reads
    // 999 while the line should not be chosen.
    EXPECT_EQ(db.workersInProdL_real[2], 6);
    EXPECT_EQ(db.workersInProdL[2], 999);  // no body at the stand: the load stays closed
    producer.stands[2]->hasPart = true;
    QueuedWorker(2);
    // With a body at the stand and a seventh worker queued, the load shows the real queue length
    // again.
    EXPECT_EQ(db.workersInProdL[2], 7);
}

TEST_F(F_ProducerTest, NotEnoughWorkersCountsLinesEmptyAtTheirLastBody) {
    F_Producer& producer = StartProducer(0);
    producer.CheckIfNotEnoughWorkersInLine(0);
    producer.CheckIfNotEnoughWorkersInLine(0);
    producer.CheckIfNotEnoughWorkersInLine(3);
    EXPECT_EQ(producer.notenoughWorkers, 2);
    QueuedWorker(0);
    producer.CheckIfNotEnoughWorkersInLine(0);
    EXPECT_EQ(producer.notenoughWorkers, 1);
    EXPECT_EQ(producer.notEnoughWorkers_active[0], 0);
    EXPECT_EQ(producer.notEnoughWorkers_active[3], 1);
}

// Producer 0's stands make the bodies: a bought or loaded line asks for its
// first, once.
TEST_F(F_ProducerTest, NewLinesOfProducerZeroGetTheirFirstBody) {
    CarProd_Spawner& spawner = scene.CreateObject("Spawner").AddComponent<CarProd_Spawner>();
    // Counts the bodies in the scene by the line they started from, so it sees what was really
    // spawned and not what a producer believes it asked for.
    auto bodiesOf = [&](int line) {
        int count = 0;
        for (GameObject* body : scene.FindWithTag("car_prod")) {
            if (body->GetComponent<CarProd_Controller>()->startIdx == line) ++count;
        }
        return count;
    };
    for (int p : {0, 1}) {
        F_Producer& producer = StartProducer(p);
        for (int k = 0; k < 4; ++k) {
            Stand_P0_Controller& press =
                producer.stands[k]->gameObject().AddComponent<Stand_P0_Controller>();
            press.line_idx = p * 4 + k;
            press.carProd_Spawner = spawner;
        }
    }
    producers[0]->AddWorkingLine();
    producers[1]->AddWorkingLine();
    EXPECT_EQ(bodiesOf(1), 1);
    EXPECT_EQ(bodiesOf(5), 0);

    store.SetInt("PR02", 4);
    producers[0]->Load();
    EXPECT_EQ(bodiesOf(0), 0);  // line 0's first body comes with the scene
    EXPECT_EQ(bodiesOf(1), 1);  // it has had its first body: a load makes no second
    EXPECT_EQ(bodiesOf(2), 1);
    EXPECT_EQ(bodiesOf(3), 1);
}

TEST_F(F_ProducerTest, PrestigeKeepsPartsMadeInTheKeyFormOnly) {
    F_Producer& producer = *producers[3];
    producer.lvl = 40;
    producer.speedLvl = 6;
    producer.workingLines = 3;
    producer.mainLvl = 1;
    producer.producedParts = 1234;
    producer.Save();
    producer.Save_New();
    EXPECT_EQ(store.GetInt("PR30").value_or(-1), 40);
    EXPECT_EQ(store.GetDouble("PR34").value_or(-1), 1234.0);
    producer.ResetSaveOnPrestige();
    // The two resets treat the parts made differently: the key form keeps all 1234, the record
    // form goes back to 0. Working lines return to 1 in both, not to 0.
    producer.ResetSaveOnPrestige_New();

    producer.Load();
    EXPECT_EQ(producer.lvl, 0);
    EXPECT_EQ(producer.speedLvl, 0);
    EXPECT_EQ(producer.workingLines, 1);
    EXPECT_EQ(producer.mainLvl, 0);
    EXPECT_DOUBLE_EQ(producer.producedParts, 1234.0);

    // A value that neither store holds, so the 0 read below must have come from the record.
    producer.producedParts = 99;
    producer.Load_New();
    EXPECT_DOUBLE_EQ(producer.producedParts, 0.0);
    EXPECT_EQ(producer.workingLines, 1);
}

TEST_F(F_ProducerTest, RecordRoundTripAndDamagedValuesAreBounded) {
    F_Producer& producer = *producers[6];
    producer.lvl = 321;
    producer.speedLvl = 55;
    producer.workingLines = 4;
    producer.mainLvl = 8;
    producer.producedParts = 17;
    // Saving has to create the whole list of nine, not just this producer's entry, or the other
    // producers would index past its end.
    d_con.data.p_lvl.reset();  // an older record without the list
    producer.Save_New();
    ASSERT_TRUE(d_con.data.p_lvl);
    EXPECT_EQ(d_con.data.p_lvl->size(), 9u);
    EXPECT_EQ((*d_con.data.p_lvl)[6], 321);
    producer.lvl = producer.speedLvl = producer.mainLvl = 0;
    producer.Load_New();
    EXPECT_EQ(producer.lvl, 321);
    EXPECT_EQ(producer.speedLvl, 55);
    EXPECT_EQ(producer.workingLines, 4);
    EXPECT_EQ(producer.mainLvl, 8);

    // Loaded numbers are pulled into their ranges: 40 lines become 4, level -5 becomes 0 and main
    // level 99 becomes 20.
    store.SetInt("PR62", 40);
    store.SetInt("PR60", -5);
    store.SetInt("PR63", 99);
    db.workersInProdL_real.assign(36, 3);
    producer.Load();
    EXPECT_EQ(producer.workingLines, 4);
    EXPECT_EQ(producer.lvl, 0);
    EXPECT_EQ(producer.mainLvl, 20);
    // Loading also clears the real line counts, but for this producer alone: entries 24 to 27,
    // where g / 4 is 6. The others keep their 3.
    for (int g = 0; g < 36; ++g) EXPECT_EQ(db.workersInProdL_real[g], g / 4 == 6 ? 0 : 3) << g;
}

}  // namespace
}  // namespace tw
