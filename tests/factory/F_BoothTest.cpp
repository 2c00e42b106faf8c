/*
 * Checks the entrance and departure booths side by side: service rates, queue handling, the closed
 * state and both save forms. The tests place workers straight into a booth's queue with the state,
 * references and line count that a queued worker has, then step the scene until the booth has
 * served them. The two kinds share most behaviour, so many tests run the same steps on both and
 * then compare the points where they differ. Line counts live in the shared data base and are read
 * next to the booth's own queue.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StationsTestFloor.h"

namespace tw {
namespace {

class F_BoothTest : public StationsFloor {
protected:
    // A worker queued at entrance / departure b, at `offset` from the service spot.
    F_Worker& EntranceWorker(int b, Vec3 offset = Vec3(0.0f)) {
        return Queue(*entrances[b], CurrentState::gotoEntry, &F_Worker::currentEntrance,
                     &F_Worker::actualEntrance, db.workersInEntranceLines, offset);
    }

    F_Worker& DepartureWorker(int b, Vec3 offset = Vec3(0.0f)) {
        return Queue(*departures[b], CurrentState::gotoDeparture, &F_Worker::currentDeparture,
                     &F_Worker::actualDeparture, db.workersInDepartureLines, offset);
    }

    // One body serves both kinds: the member pointers pick which worker references to set, and the
    // count list picks which lines to count. The worker's references, the booth's queue and the
    // count have to agree, because finishing a service clears the reference, shortens the queue
    // and lowers the count together.
    template <class Booth>
    F_Worker& Queue(Booth& booth, CurrentState state, Ref<Booth> F_Worker::*current,
                    Ref<Booth> F_Worker::*actual, std::vector<int>& counts, Vec3 offset) {
        F_Worker& worker = WorkerAt(Head(booth) + offset, state);
        worker.*current = booth;
        worker.*actual = booth;
        booth.AddWorker(worker);
        counts[booth.idx] += 1;
        return worker;
    }

    static Vec3 Head(const F_Booth& booth) { return booth.lineTransform->transform().Position(); }
};

TEST(F_BoothRate, WorkersPerMinuteFromTablesAndEliteLevel) {
    struct Row {
        float init, step;
        int speedLvl, eliteLvl;
        float perMin;
    };
    // The rate is (init + step * speed level), raised by 5% per elite level: 10 + 2 * 5 = 20, and
    // with elite level 4 it is 20 * 1.2 = 24. The last row gives 90 * 1.1 = 99.
    const Row rows[] = {
        {10, 2, 5, 0, 20}, {10, 2, 5, 4, 24}, {10, 2, 0, 0, 10}, {45, 4.5f, 10, 2, 99}};
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(F_Booth::WorkersPerMin(r.init, r.step, r.speedLvl, r.eliteLvl), r.perMin);
    }
}

TEST_F(F_BoothTest, EachKindReadsItsOwnTables) {
    // Different numbers per kind make a mixed-up table visible: the entrance gets 10 + 2 * 5 = 20
    // a minute and 60 / 20 = 3 s, the departure 30 + 3 * 5 = 45 a minute and 1.33 s.
    db.entry_customers_min_init[1] = 10;
    db.entry_customers_min_step[1] = 2;
    db.departure_customers_min_init[1] = 30;
    db.departure_customers_min_step[1] = 3;
    F_Entrance& entrance = *entrances[1];
    F_Departure& departure = *departures[1];
    entrance.speedLvl = departure.speedLvl = 5;
    entrance.UpdateWorkersPerMin();
    departure.UpdateWorkersPerMin();
    EXPECT_FLOAT_EQ(entrance.workers_min, 20);
    EXPECT_FLOAT_EQ(entrance.entry_time, 3);
    EXPECT_FLOAT_EQ(departure.workers_min, 45);
    EXPECT_FLOAT_EQ(departure.departure_time, 60.0f / 45);
}

TEST_F(F_BoothTest, ServiceTakesTheServiceTimeThenHandsTheWorkerOn) {
    db.entry_customers_min_init[0] = 10;
    db.entry_customers_min_step[0] = 2;
    db.departure_customers_min_init[0] = 20;
    // With a step of 0 the speed level has no effect, so this departure also serves 20 a minute, 3
    // s each.
    db.departure_customers_min_step[0] = 0;
    F_Entrance& entrance = StartBooth(*entrances[0]);
    F_Departure& departure = StartBooth(*departures[0]);
    entrance.speedLvl = 5;  // 20 a minute, 3 s
    Run(kFrame);            // open booths start with empty queues
    F_Worker& in = EntranceWorker(0);
    F_Worker& next = EntranceWorker(0, Vec3(0, 0, 0.25f));
    // Set by hand so that the change to 0 after the first service proves the queue moved up.
    next.posInLine = 1;
    F_Worker& out = DepartureWorker(0);

    ASSERT_GE(FramesUntil([&] { return in.currentState == CurrentState::entry; }, 60), 0);
    EXPECT_EQ(out.currentState, CurrentState::departure);
    EXPECT_TRUE(entrance.progress_circle->activeSelf());
    // The count starts on the frame at which the service is seen to begin, so the walk to the spot
    // is left out of the measured time.
    const int entering = FramesUntil([&] { return in.currentState != CurrentState::entry; }, 400);
    // 3 s of 0.05 s steps and one more step; 3 s of 0.1 s steps for the departure.
    EXPECT_NEAR(entering * kFrame, 3.05, 0.051);
    EXPECT_EQ(in.currentState, CurrentState::entered);  // every line closed: it waits idle
    EXPECT_FALSE(in.actualEntrance);
    EXPECT_EQ(entrance.workersInLine.size(), 1u);
    EXPECT_TRUE(entrance.workersInLine.front() == &next);
    EXPECT_EQ(next.posInLine, 0);  // moved up
    EXPECT_EQ(db.workersInEntranceLines[0], 1);
    EXPECT_FALSE(entrance.progress_circle->activeSelf());
    EXPECT_FLOAT_EQ(entrance.entry_time_actual, 0.0f);

    // The frames already spent on the entrance are added because both services ran side by side
    // from the start of the measurement.
    const int departing =
        entering + FramesUntil([&] { return out.currentState == CurrentState::departured; }, 120);
    EXPECT_NEAR(departing * kFrame, 3.1, 0.101);
    EXPECT_FALSE(out.actualDeparture);
    EXPECT_TRUE(departure.workersInLine.empty());
    EXPECT_EQ(db.workersInDepartureLines[0], 0);
}

// The entrance ignores height when it tests whether a worker has arrived, while the departure does
// not: a body 0.5 above the spot is served by the first and kept waiting by the second.
TEST_F(F_BoothTest, ArrivalTestAndStuckQueuesDifferByKind) {
    F_Entrance& entrance = StartBooth(*entrances[0]);
    F_Departure& departure = StartBooth(*departures[0]);
    const Vec3 above(0, 0.5f, 0);  // the body higher than the spot, on it in plan
    F_Worker& in = EntranceWorker(0, above);
    F_Worker& out = DepartureWorker(0, above);
    Run(0.6f);
    EXPECT_EQ(in.currentState, CurrentState::entry);
    EXPECT_EQ(out.currentState, CurrentState::gotoDeparture);

    // A still first worker off the spot: the entrance re-slots its queue.
    F_Worker& stuckIn = EntranceWorker(2, Vec3(0, 0, 1));
    F_Worker& stuckOut = DepartureWorker(2, Vec3(0, 0, 1));
    StartBooth(*entrances[2]);
    StartBooth(*departures[2]);
    // -1 serves as a marker: a re-slotted queue writes 0 over it, an untouched one leaves it
    // standing.
    stuckIn.posInLine = stuckOut.posInLine = -1;
    Run(0.6f);
    EXPECT_EQ(stuckIn.posInLine, 0);
    EXPECT_EQ(stuckOut.posInLine, -1);
    EXPECT_EQ(entrance.workersInLine.size(), 1u);
    EXPECT_EQ(departure.workersInLine.size(), 1u);
}

TEST_F(F_BoothTest, SixthQueuedWorkerAsksForTheExpressButton) {
    // The limit is more than five in the queue, so n = 5 must still say no and n = 6 must say yes.
    for (int n = 1; n <= 6; ++n) {
        EntranceWorker(3, Vec3(0, 0, 0.25f * n));
        DepartureWorker(3, Vec3(0, 0, 0.25f * n));
        EXPECT_EQ(entrances[3]->WantsExpressButton(), n > 5) << n;
        EXPECT_EQ(departures[3]->WantsExpressButton(), n > 5) << n;
    }
}

TEST_F(F_BoothTest, ClosedBoothsReadAsFullUntilOpened) {
    for (int b = 0; b < 5; ++b) {
        StartBooth(*entrances[b]);
        StartBooth(*departures[b]);
    }
    // The flag is set before the first step, so the booth comes up open with a count of 0 instead
    // of 999.
    departures[4]->active = true;  // bought before the booth started
    Run(kFrame);
    // 999 in the count list marks a closed line, which makes it look too full to join. Booth 0 is
    // open without being bought.
    const std::vector<int> closed = {0, 999, 999, 999, 999};
    EXPECT_EQ(db.workersInEntranceLines, closed);
    EXPECT_EQ(db.workersInDepartureLines, (std::vector<int>{0, 999, 999, 999, 0}));
    EXPECT_TRUE(entrances[0]->mesh_cash->activeSelf());
    EXPECT_FALSE(entrances[0]->mesh_closed->activeSelf());
    EXPECT_TRUE(entrances[1]->mesh_closed->activeSelf());

    entrances[1]->active = true;
    // Opening a running booth takes this call after the flag is set: it swaps the meshes and
    // brings the count from 999 down to 0.
    entrances[1]->CheckMeshActive();
    EXPECT_EQ(db.workersInEntranceLines[1], 0);
    EXPECT_FALSE(entrances[1]->mesh_closed->activeSelf());
}

TEST_F(F_BoothTest, BoothZeroStaysOpenThroughAPrestige) {
    for (int b = 0; b < 5; ++b) {
        entrances[b]->active = departures[b]->active = true;
        entrances[b]->speedLvl = departures[b]->speedLvl = 3 + b;
        entrances[b]->Save();
        departures[b]->Save();
    }
    d_con.data.e_active = std::vector<bool>(5, true);
    for (int b = 0; b < 5; ++b) departures[b]->Save_New();
    EXPECT_EQ(*d_con.data.d_active, std::vector<bool>(5, true));
    // The key is the kind's prefix, the booth and the field: booth 3, field 1, the open flag. Its
    // speed level is 6 here, so a 1 cannot come from that field.
    EXPECT_EQ(store.GetInt("De31").value_or(-1), 1);
    EXPECT_EQ((*d_con.data.e_speedLvl)[2], 0);  // the departures wrote only their own lists

    // Keys and record are separate stores with a reset each; leaving one out would bring the old
    // booths back from the other.
    for (int b = 0; b < 5; ++b) {
        entrances[b]->ResetSaveOnPrestige();
        departures[b]->ResetSaveOnPrestige();
        entrances[b]->ResetSaveOnPrestige_New();
        departures[b]->ResetSaveOnPrestige_New();
    }
    const std::vector<bool> onlyFirst = {true, false, false, false, false};
    EXPECT_EQ(*d_con.data.e_active, onlyFirst);
    EXPECT_EQ(*d_con.data.d_active, onlyFirst);
    EXPECT_EQ(*d_con.data.d_speedLvl, std::vector<int>(5, 0));
    EXPECT_FALSE(store.HasKey("En00"));
    EXPECT_FALSE(store.HasKey("De41"));

    // With the keys gone, loading falls back to defaults: booth 0 open, the others closed, speed
    // level 0.
    for (int b = 0; b < 5; ++b) departures[b]->Load();
    EXPECT_TRUE(departures[0]->active);
    for (int b = 1; b < 5; ++b) EXPECT_FALSE(departures[b]->active) << b;
    EXPECT_EQ(departures[2]->speedLvl, 0);
}

TEST_F(F_BoothTest, RecordKeepsSpeedLevelsPerKind) {
    entrances[2]->speedLvl = 7;
    departures[2]->speedLvl = 4;
    entrances[2]->Save_New();
    departures[2]->Save_New();
    // Cleared first, so that the 7 and the 4 can come from nowhere but the record. Two different
    // values also show a swap between the lists.
    entrances[2]->speedLvl = departures[2]->speedLvl = 0;
    entrances[2]->Load_New();
    departures[2]->Load_New();
    EXPECT_EQ(entrances[2]->speedLvl, 7);
    EXPECT_EQ(departures[2]->speedLvl, 4);
    EXPECT_EQ((*d_con.data.e_speedLvl)[2], 7);
    EXPECT_EQ((*d_con.data.d_speedLvl)[2], 4);
}

}  // namespace
}  // namespace tw
