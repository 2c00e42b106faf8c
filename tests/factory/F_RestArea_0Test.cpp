/*
 * Checks the rest areas: how long a rest lasts, which machine a worker is sent to or whether it is
 * turned away, when an area can be tapped, and what a purchase changes. Workers are either placed
 * in a machine's queue or left at the rest spot to ask for a place. Machines, levels and queue
 * levels come from the shared data base, so the tests that need them set them before starting the
 * area.
 */
#include <gtest/gtest.h>

#include "StationsTestFloor.h"
#include "platform/physics/BoxCollider.h"

namespace tw {
namespace {

class F_RestArea_0Test : public StationsFloor {
protected:
    // A worker queued at machine m of area r, standing `offset` from its spot,
    // as the worker's vending arrival leaves it.
    F_Worker& RestingWorker(int r, int m, Vec3 offset = Vec3(0.0f)) {
        F_RestArea_0& area = *restAreas[r];
        F_Worker& worker = WorkerAt(area.linesTransforms[m]->transform().Position() + offset,
                                    CurrentState::gotoRest);
        worker.restRoomIdx = r;
        worker.restRoomVendingIDX = m;
        // The count is raised here, next to the queue entry, since the area lowers it when the
        // rest is over.
        area.workersInLines[m] += 1;
        area.AddWorker(worker, m);
        return worker;
    }

    // A worker at the rest spot of group r, about to choose a machine.
    F_Worker& ArrivingWorker(int r) {
        F_Worker& worker = WorkerAt(Vec3(10.0f * r, 0, 60), CurrentState::waiting);
        worker.restRoomIdx = r;
        return worker;
    }
};

TEST(F_RestArea_0Time, ServiceTimeFallsWithTheLevel) {
    EXPECT_FLOAT_EQ(F_RestArea_0::ProcessingFor(1), 9.92f);
    // The time is 10 s less 0.08 s per level: 10 - 0.08 * 50 = 6.
    EXPECT_FLOAT_EQ(F_RestArea_0::ProcessingFor(50), 6.0f);
    EXPECT_FLOAT_EQ(F_RestArea_0::ProcessingFor(100), 2.0f);
}

TEST_F(F_RestArea_0Test, ARestAtLevelOneLastsAHundredAndOneTicks) {
    db.restArea_machines[0] = 2;
    F_RestArea_0& area = StartRestArea(0);
    // Machine 1 is used so that a mix-up with machine 0 would show in the circles and the queues.
    F_Worker& first = RestingWorker(0, 1);
    F_Worker& second = RestingWorker(0, 1, Vec3(0, 0, -0.25f));
    second.posInLine = 1;
    ASSERT_GE(FramesUntil([&] { return first.currentState == CurrentState::resting; }, 60), 0);
    EXPECT_TRUE(area.progress_circle[1]->activeSelf());
    EXPECT_FALSE(area.progress_circle[0]->activeSelf());
    const int frames =
        FramesUntil([&] { return first.currentState != CurrentState::resting; }, 700);
    EXPECT_EQ(frames, 101 * 6);  // 100 steps of 0.1 s to use up 9.92 s, then one more
    EXPECT_EQ(first.currentState, CurrentState::entered);
    // Both indices go back to -1, so the worker no longer points to an area or machine it has
    // left.
    EXPECT_EQ(first.restRoomIdx, -1);
    EXPECT_EQ(first.restRoomVendingIDX, -1);
    EXPECT_EQ(area.workersInLines[1], 1);
    ASSERT_EQ(area.workersInLines_q[1].size(), 1u);
    EXPECT_TRUE(area.workersInLines_q[1].front() == &second);
    EXPECT_EQ(second.posInLine, 0);
    EXPECT_FALSE(area.progress_circle[1]->activeSelf());
}

TEST_F(F_RestArea_0Test, ARestAtLevelOneHundredLastsTwoSeconds) {
    db.restArea_machines[3] = 1;
    db.restArea_lvl[3] = 100;
    StartRestArea(3);
    F_Worker& worker = RestingWorker(3, 0);
    ASSERT_GE(FramesUntil([&] { return worker.currentState == CurrentState::resting; }, 60), 0);
    const int frames =
        FramesUntil([&] { return worker.currentState != CurrentState::resting; }, 200);
    // Twenty steps of 0.1 s may leave a tiny remainder that needs one more. The range from 2.0 to
    // 2.2 s accepts either case along with the closing wait.
    EXPECT_NEAR(frames * kFrame, 2.1, 0.101);
}

TEST_F(F_RestArea_0Test, AdmissionAtQueueLevelOne) {
    db.restArea_machines[0] = 1;
    F_RestArea_0& area = StartRestArea(0);
    RestingWorker(0, 0);  // one at the machine, none walking
    Run(kFrame);
    F_Worker& admitted = ArrivingWorker(0);
    admitted.AssignToRestLine();
    EXPECT_EQ(admitted.currentState, CurrentState::gotoRest);
    EXPECT_EQ(area.workersInLines_pre[0], 1);

    // Workers at a machine and workers walking to it count together. At queue level 1 the second
    // one still gets in, while the third goes to the exit and leaves the walking count as it was.
    F_Worker& refused = ArrivingWorker(0);  // one resting, one on its way
    refused.AssignToRestLine();
    EXPECT_EQ(refused.currentState, CurrentState::gotoExitsPoint);
    EXPECT_EQ(area.workersInLines_pre[0], 1);
}

TEST_F(F_RestArea_0Test, EqualLoadsGoToMachineZero) {
    db.restArea_machines[1] = 2;
    db.restArea_queueLvl[1] = 3;
    F_RestArea_0& area = StartRestArea(1);
    RestingWorker(1, 0);
    RestingWorker(1, 1);
    Run(kFrame);
    // Both machines have one worker and room for more, so the choice rests on the tie alone and
    // falls to the lower index.
    ArrivingWorker(1).AssignToRestLine();
    EXPECT_EQ(area.workersInLines_pre[0], 1);
    EXPECT_EQ(area.workersInLines_pre[1], 0);
}

TEST_F(F_RestArea_0Test, AreaOneTakesTapsOnceThreeProducersAreBuilt) {
    db.restArea_machines[1] = 1;
    F_RestArea_0& area = StartRestArea(1);
    area.collider = scene.CreateObject("TapVolume").AddComponent<BoxCollider>();
    office.buildedProducersInt = 2;
    Run(0.2f);
    EXPECT_FALSE(area.collider->enabled());
    // The area owns a machine already, but its objects stay hidden as long as it is locked.
    EXPECT_FALSE(area.objects->activeSelf());
    EXPECT_FALSE(area.sprite_add->activeSelf());

    office.buildedProducersInt = 3;
    // The event alone must unlock the area: no step is run between it and the checks. The add sign
    // stays hidden because a machine is there.
    F_Office::buildProducer.Invoke();
    EXPECT_TRUE(area.collider->enabled());
    EXPECT_TRUE(area.objects->activeSelf());
    EXPECT_FALSE(area.sprite_add->activeSelf());
}

TEST_F(F_RestArea_0Test, PurchasesFollowTheDataBase) {
    F_RestArea_0& area = StartRestArea(0);
    Run(0.2f);
    EXPECT_FALSE(area.objects->activeSelf());
    // An open area without a machine shows the add sign in place of its objects; the first
    // purchase swaps the two.
    EXPECT_TRUE(area.sprite_add->activeSelf());
    area.AddVending();
    area.UpgradeLvl();
    area.UpgradeQueue();
    EXPECT_EQ(db.restArea_machines[0], 1);
    EXPECT_EQ(area.machines, 1);
    EXPECT_EQ(area.lvl, 2);
    EXPECT_EQ(area.queueLvl, 2);
    // Level 2 gives 10 - 0.08 * 2 = 9.84 s, so the upgrade also has to work out the time again.
    EXPECT_FLOAT_EQ(area.processing, 9.84f);
    EXPECT_TRUE(area.vendingMachines[0]->activeSelf());
    EXPECT_FALSE(area.vendingMachines[1]->activeSelf());
    EXPECT_TRUE(area.objects->activeSelf());
    EXPECT_FALSE(area.sprite_add->activeSelf());

    F_Worker& stray = WorkerAt(Vec3(0.0f), CurrentState::gotoRest);
#ifdef TW_GUARDS_ABORT
    // The death check runs its statement in a child process, so the queues looked at below are
    // untouched in this build too.
    EXPECT_DEATH(area.AddWorker(stray, 4), "index out of range");
#else
    // Without the abort, a machine index past the end or below zero is dropped and the worker
    // joins no queue.
    area.AddWorker(stray, 4);
    area.AddWorker(stray, -1);
#endif
    for (const auto& queue : area.workersInLines_q) EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace tw
