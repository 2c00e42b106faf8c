/*
 * Plays the clips of a demo set on a small hierarchy and checks the poses, events and state names
 * that result. The animator sits on the top object, and its tracks find the nested ones by path. A
 * test binds handlers, calls Play and steps the scene; time advances and events fire inside the
 * steps. The handlers append to one journal, which is compared with the expected order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        press.transform().SetParent(&stand.transform(), false);
        head.transform().SetParent(&press.transform(), false);
    }
    // The handler copies `op`, because the loop's reference is gone by the time an event fires.
    void Record(const std::vector<std::string>& operations) {
        for (const std::string& op : operations)
            animator.BindEvent(op, [this, op] { journal.push_back(op); });
    }
    // Steps whole frames, rounded to the nearest count: 0.5 s at 1/60 s is 30 frames, and the
    // added half keeps a quotient just under 30 from being cut to 29.
    void Run(float seconds, float frame = 1.0f / 60.0f) {
        for (int n = static_cast<int>(seconds / frame + 0.5f); n > 0; --n) scene.Step(frame);
    }

    // Members are built in this order, and it matters: the objects need the scene, and the
    // animator needs both `clips` and `stand`.
    std::shared_ptr<const ClipSet> clips = ClipSet::Load(DataPath("anim/demo_press.json"));
    Scene scene;
    GameObject& stand = scene.CreateObject("Stand");
    GameObject& press = scene.CreateObject("Press");
    GameObject& head = scene.CreateObject("Head");
    Animator& animator = stand.AddComponent<Animator>(clips);
    std::vector<std::string> journal;
};

TEST_F(AnimatorTest, TracksMoveNamedChildrenAndHoldTheLastPose) {
    animator.Play("press_stroke");
    Run(0.5f);
    EXPECT_NEAR(head.transform().localPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(press.transform().localScale().x, 1.5f, 1e-4f);
    const Vec3 forward = head.transform().localRotation() * Vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, std::sin(glm::radians(45.0f)), 1e-4f);  // halfway to 90 degrees
    EXPECT_EQ(stand.transform().localPosition(), Vec3(0.0f));      // not animated by this clip

    // 1.5 s in all, past the end of the clip: playing stops, while the state name stays and the
    // normalized time rests at 1.
    Run(1.0f);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentState(), "press_stroke");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);
    EXPECT_NEAR(head.transform().localPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR((head.transform().localRotation() * Vec3(0, 0, 1)).x, 1.0f, 1e-5f);
}

// A track moves the first object on its path as the hierarchy stands in each frame.
TEST_F(AnimatorTest, TracksFollowTheHierarchyWhileAStatePlays) {
    animator.Play("press_stroke");
    Run(0.25f);
    GameObject& other = scene.CreateObject("Head", &press);
    Run(0.25f);
    EXPECT_EQ(other.transform().localPosition(), Vec3(0.0f)) << "the first Head is still the one";
    EXPECT_NEAR(head.transform().localPosition().y, 1.0f, 1e-4f);

    // Ahead of the old Head among its siblings, the new one takes over the track, and the old one
    // keeps the pose it had.
    other.transform().SetSiblingIndex(0);
    const Vec3 left = head.transform().localPosition();
    Run(0.25f);
    EXPECT_EQ(head.transform().localPosition(), left) << "no longer the first Head";
    EXPECT_GT(other.transform().localPosition().y, 1.0f);

    other.transform().SetParent(&stand.transform(), false);
    const Vec3 moved = other.transform().localPosition();
    Run(0.25f);
    EXPECT_EQ(other.transform().localPosition(), moved) << "off the path";
    EXPECT_GT(head.transform().localPosition().y, left.y) << "the first Head again";
}

TEST_F(AnimatorTest, EventsFireOncePerPlayInTimeOrderEvenInOneLongFrame) {
    Record({"StrokeBegin", "Hit", "StrokeDone"});
    const std::vector<std::string> once{"StrokeBegin", "Hit", "StrokeDone"};
    animator.Play("press_stroke");
    Run(2.0f);
    EXPECT_EQ(journal, once);

    journal.clear();
    animator.Play("press_stroke");  // restarts
    // The first long frame passes all three event times at once; the second shows that a finished
    // state fires nothing more.
    scene.Step(5.0f);
    scene.Step(5.0f);
    EXPECT_EQ(journal, once);
}

TEST_F(AnimatorTest, LoopFiresStartAndEndEventsOnEveryWrapWhateverTheFrameLength) {
    Record({"CycleBegin", "CycleEnd"});
    const std::vector<std::string> expected{"CycleBegin", "CycleEnd", "CycleBegin", "CycleEnd",
                                            "CycleBegin"};
    struct Case {
        float frame;
        int frames;  // playing 1 to 1.2 s of a 0.5 s loop
    };
    // The played times are 1.0, 1.2, about 1.08 and 1.2 s, so two cycles end and a third begins in
    // each case. Four frames of 0.25 s land exactly on the second wrap, which must already fire
    // the third CycleBegin.
    for (const Case c : {Case{0.25f, 4}, Case{0.2f, 6}, Case{1.0f / 60.0f, 65}, Case{1.2f, 1}}) {
        SCOPED_TRACE(c.frame);
        journal.clear();
        animator.Play("press_idle");
        for (int i = 0; i < c.frames; ++i) scene.Step(c.frame);
        EXPECT_EQ(journal, expected);
        EXPECT_TRUE(animator.IsPlaying());
    }
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndNormalizedTimeCountsLoops) {
    animator.speed = 2.0f;
    animator.Play("press_idle");
    // Three frames of 0.2 s at double speed play 1.2 s, and 1.2 / 0.5 is 2.4 loops.
    Run(0.6f, 0.2f);
    EXPECT_NEAR(animator.NormalizedTime(), 2.4f, 1e-4f);
    EXPECT_NEAR(stand.transform().localPosition().y, 0.2f, 1e-4f);  // 0.2 s into its third loop
}

TEST_F(AnimatorTest, EventStartingAnotherStateEndsTheOldStatesEvents) {
    Record({"StrokeBegin", "StrokeDone", "CycleBegin", "CycleEnd"});
    animator.BindEvent("Hit", [this] {
        journal.push_back("Hit");
        animator.Play("press_idle");
    });
    animator.Play("press_stroke");
    // One frame spans both Hit and StrokeDone. Play inside the Hit handler drops the rest of the
    // old events, and the new state's first event waits for the next step.
    scene.Step(3.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"StrokeBegin", "Hit"}));
    EXPECT_EQ(animator.CurrentState(), "press_idle");
    scene.Step(0.1f);
    EXPECT_EQ(journal.back(), "CycleBegin");
}

TEST_F(AnimatorTest, StopKeepsThePoseAndFiresNothingMore) {
    Record({"StrokeBegin", "Hit", "StrokeDone"});
    animator.Play("press_stroke");
    Run(0.25f);
    // Stopped before Hit is due. Unlike a clip that runs out, Stop also clears the state name.
    animator.Stop();
    const Vec3 pose = head.transform().localPosition();
    Run(1.0f);
    EXPECT_EQ(head.transform().localPosition(), pose);
    EXPECT_EQ(journal, std::vector<std::string>{"StrokeBegin"});
    EXPECT_EQ(animator.CurrentState(), "");
}

TEST_F(AnimatorTest, UnboundEventAndUnknownStateAreLoggedOnce) {
    std::vector<std::string> lines;
    SetLogSink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
    stand.name = "UnboundProbeStand";  // log-once texts are process-wide
    animator.Play("no_such_state");
    animator.Play("no_such_state");
    EXPECT_EQ(animator.CurrentState(), "");
    for (int i = 0; i < 2; ++i) {
        animator.Play("press_stroke");
        Run(1.5f);
    }
    // The sink refers to the local `lines`, so it has to be removed before they go.
    SetLogSink(nullptr);
    const auto count = [&](const std::string& word) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(word) != std::string::npos;
        });
    };
    EXPECT_EQ(count("no_such_state"), 1);
    EXPECT_EQ(count("'StrokeBegin'"), 1);
    EXPECT_EQ(count("'Hit'"), 1);
}

}  // namespace
}  // namespace tw
