/*
 * Checks on which frames routines resume, by stepping a scene in fixed sixtieths of a second and
 * reading what a worker component noted. A test starts one of the worker's routines, steps some
 * frames and compares resumedAt, which holds frame numbers or, for the self-stopping and nested
 * routines, plain markers. A routine belongs to the component that started it, so switching off or
 * destroying that component's object is tested as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Scene.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Worker : public Component {
public:
    std::vector<std::int64_t> resumedAt;
    RoutineHandle loop;

    Routine WaitThenNote(float seconds) {
        co_await Wait(seconds);
        resumedAt.push_back(scene().time().frameCount);
    }
    Routine Forever(float seconds) {
        for (;;) {
            co_await Wait(seconds);
            resumedAt.push_back(scene().time().frameCount);
        }
    }
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame();
            resumedAt.push_back(scene().time().frameCount);
        }
    }
    Routine StopsItself() {
        co_await NextFrame();
        // The stop does not cut the body short here: it runs on to the next co_await, so -1 is
        // noted and -2 is not. The wait before it matters, because loop is assigned only once
        // StartRoutine has returned.
        StopRoutine(loop);
        resumedAt.push_back(-1);
        co_await NextFrame();
        resumedAt.push_back(-2);  // never reached
    }
    Routine Child() {
        co_await Wait(0.05f);
        resumedAt.push_back(1);
    }
    Routine Parent() {
        co_await Child();
        resumedAt.push_back(2);
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Scene scene;
    // Members are initialised in declaration order, so scene has to stay above the two references
    // taken from it.
    GameObject& object = scene.CreateObject("worker");
    Worker& worker = object.AddComponent<Worker>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
};

TEST_F(RoutineTest, WaitResumesOnFirstFrameAtOrPastItsTime) {
    struct Case {
        float seconds;
        std::int64_t frame;
    };
    // At 60 frames a second 0.1 s is 6 frames, while 0.101 s is 6.06 and so lands on the 7th. A
    // wait of zero still costs one frame.
    for (Case c :
         {Case{0.1f, 6}, Case{0.5f, 30}, Case{1.0f / 60.0f, 1}, Case{0.0f, 1}, Case{0.101f, 7}}) {
        Scene s;
        auto& w = s.CreateObject("w").AddComponent<Worker>();
        w.StartRoutine(w.WaitThenNote(c.seconds));
        for (int i = 0; i < 40; ++i) s.Step(kFrame);
        ASSERT_EQ(w.resumedAt.size(), 1u) << c.seconds;
        EXPECT_EQ(w.resumedAt[0], c.frame) << c.seconds;
    }
}

TEST_F(RoutineTest, RepeatedWaitsNeverDrift) {
    worker.StartRoutine(worker.Forever(0.1f));
    Frames(600);
    // 0.1 s is 6 frames, so 600 frames give 100 resumes, at 6, 12 and on to 600. Lateness that
    // added up would shift the later ones.
    ASSERT_EQ(worker.resumedAt.size(), 100u);
    for (std::size_t i = 0; i < worker.resumedAt.size(); ++i)
        EXPECT_EQ(worker.resumedAt[i], static_cast<std::int64_t>(6 * (i + 1)));
}

// A wait begun while routines resume is never due in that same frame, also
// when it is due at once: a next-frame loop runs once a frame, beside others.
TEST_F(RoutineTest, ANextFrameLoopRunsOnceAFrame) {
    Worker& other = scene.CreateObject("other").AddComponent<Worker>();
    worker.StartRoutine(worker.EveryFrame());
    other.StartRoutine(other.Forever(0.05f));
    Frames(7);
    EXPECT_EQ(worker.resumedAt, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(other.resumedAt, (std::vector<std::int64_t>{3, 6}));
}

TEST_F(RoutineTest, StartedMidGameCountsFromItsOwnFrame) {
    Frames(3);
    worker.StartRoutine(worker.WaitThenNote(0.1f));
    Frames(10);
    // 3 frames had passed at the start and the wait takes 6 more.
    EXPECT_EQ(worker.resumedAt, std::vector<std::int64_t>{9});
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    worker.StartRoutine(worker.Forever(0.1f));
    Frames(6);
    object.SetActive(false);
    Frames(30);
    object.SetActive(true);
    Frames(30);
    // Just the note from frame 6: activating the object again does not revive the stopped routine.
    EXPECT_EQ(worker.resumedAt.size(), 1u);
    worker.StartRoutine(worker.Forever(0.1f));
    scene.Destroy(object);
    Frames(30);
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfWhileRunning) {
    worker.loop = worker.StartRoutine(worker.StopsItself());
    Frames(5);
    EXPECT_EQ(worker.resumedAt, std::vector<std::int64_t>{-1});
    EXPECT_FALSE(worker.IsRunning(worker.loop));
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(RoutineTest, ChildRoutineRunsToItsEndBeforeTheParentGoesOn) {
    worker.StartRoutine(worker.Parent());
    // The child's 0.05 s is 3 frames, so nothing is noted after 2 and both markers are there after
    // 4.
    Frames(2);
    EXPECT_TRUE(worker.resumedAt.empty());
    Frames(2);
    EXPECT_EQ(worker.resumedAt, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(RoutineTest, InvokeCallsOnceAfterItsDelayAndTimeScaleSlowsIt) {
    int calls = 0;
    worker.Invoke(0.5f, [&] { ++calls; });
    // Set after Invoke and still counts: at half speed 0.5 s of scene time takes 60 frames instead
    // of 30.
    scene.SetTimeScale(0.5f);
    Frames(59);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(120);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tw
