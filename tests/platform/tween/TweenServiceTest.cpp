/*
 * Drives tweens through whole scene frames, the way a running game would, and checks the values
 * they leave behind. The fixture holds one scene, one object and one float. FloatTween ties a
 * tween on that float to the object, and Run steps the scene by fixed frames. The tests then
 * follow a tween from its start value through delay, kill, target destruction and completion, and
 * check that old handles stay harmless.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Scene.h"
#include "platform/tween/TweenService.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class TweenServiceTest : public ::testing::Test {
protected:
    // Rounds to the nearest whole frame: 0.35 s gives 21.5, cut to 21 frames. Without the added
    // half, a product just below a whole number would lose a frame.
    void Run(float seconds) {
        for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames)
            scene.Step(kFrame);
    }
    // The tween's target is the object although it writes the fixture's value, so KillAll(object)
    // reaches it.
    TweenHandle FloatTween(float end, float duration, Ease ease = Ease::Linear,
                           TweenOptions options = {}) {
        return scene.tweens().To<float>(
            object, [this] { return value; }, [this](const float& v) { value = v; }, end, duration,
            ease, std::move(options));
    }

    // The scene must be declared before the object, whose initializer calls it; members are
    // initialized in this order.
    Scene scene;
    GameObject& object = scene.CreateObject("object");
    float value = 0.0f;
};

TEST_F(TweenServiceTest, StartsFromTheValueWhenCreatedNotWhenFirstAdvanced) {
    FloatTween(10.0f, 1.0f);
    value = 5.0f;  // moved by someone else before the first frame
    Run(0.5f);
    EXPECT_NEAR(value, 5.0f, 1e-3f);  // halfway from 0, not from 5 (7.5)
}

TEST_F(TweenServiceTest, EndsOnTheExactEndValueAndCompletesOnce) {
    // In float, start + (end - start) need not give back the end for numbers like these, so the
    // exact comparison below asks for the end value itself.
    const Vec3 end(1.1f, 2.3f, -7.7f);
    object.transform().SetLocalPosition(Vec3(0.3f, -0.2f, 0.9f));
    int completions = 0;
    const TweenHandle handle = scene.tweens().MoveTo(object, end, 0.35f, Ease::InOutExpo,
                                                     {.onComplete = [&] { ++completions; }});
    // 18 frames make 0.3 s of 0.35 s, so the tween is still running here.
    Run(0.3f);
    EXPECT_NE(object.transform().Position(), end);
    EXPECT_TRUE(scene.tweens().IsActive(handle));
    Run(1.0f);
    EXPECT_EQ(object.transform().Position(), end);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(scene.tweens().IsActive(handle));
    EXPECT_EQ(scene.tweens().ActiveCount(), 0u);
}

TEST_F(TweenServiceTest, MoveLocalToMovesRelativeToTheParent) {
    GameObject& parent = scene.CreateObject("parent");
    parent.transform().SetLocalPosition(Vec3(10.0f, 0.0f, 0.0f));
    object.transform().SetParent(&parent.transform(), false);
    scene.tweens().MoveLocalTo(object, Vec3(0.0f, 2.0f, 0.0f), 0.2f);
    Run(0.5f);
    EXPECT_EQ(object.transform().localPosition(), Vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(object.transform().Position(), Vec3(10.0f, 2.0f, 0.0f));
}

TEST_F(TweenServiceTest, DestroyedTargetDropsItsTweensWithoutTouchingThem) {
    int writes = 0;
    int completions = 0;
    scene.tweens().To<float>(
        object, [] { return 0.0f; }, [&](const float&) { ++writes; }, 1.0f, 1.0f, Ease::Linear,
        {.onComplete = [&] { ++completions; }});
    scene.tweens().MoveTo(object, Vec3(5.0f), 1.0f);  // would write into a freed object
    Run(0.1f);
    scene.Destroy(object);
    scene.Step(kFrame);  // destroys happen after the tween phase: one more write
    const int writesBeforeGone = writes;
    Run(2.0f);
    EXPECT_EQ(writes, writesBeforeGone);
    EXPECT_EQ(completions, 0);
    // Both tweens must be gone, the float one and the move, and neither may count as completed.
    EXPECT_EQ(scene.tweens().ActiveCount(), 0u);
}

TEST_F(TweenServiceTest, KillStopsWhereItIsAndKillAllOnlyTouchesItsTarget) {
    GameObject& other = scene.CreateObject("other");
    bool completed = false;
    const TweenHandle killed =
        FloatTween(10.0f, 1.0f, Ease::Linear, {.onComplete = [&] { completed = true; }});
    const TweenHandle otherMove = scene.tweens().MoveTo(other, Vec3(1.0f), 1.0f);
    Run(0.5f);
    scene.tweens().Kill(killed);
    const float stoppedAt = value;
    Run(1.0f);
    EXPECT_EQ(value, stoppedAt);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(scene.tweens().IsActive(killed));
    EXPECT_EQ(other.transform().Position(), Vec3(1.0f));

    const TweenHandle mine = FloatTween(0.0f, 1.0f);
    const TweenHandle theirs = scene.tweens().MoveTo(other, Vec3(2.0f), 1.0f);
    // Killing goes by target: the float tween belongs to the object, while the move belongs to the
    // other one and runs on.
    scene.tweens().KillAll(object);
    EXPECT_FALSE(scene.tweens().IsActive(mine));
    EXPECT_TRUE(scene.tweens().IsActive(theirs));
    EXPECT_FALSE(scene.tweens().IsActive(otherMove));  // finished long ago
}

TEST_F(TweenServiceTest, HandleOfAFinishedTweenStaysInactiveWhenItsSlotIsReused) {
    // A tween of zero duration is finished by the first step, which frees its place for the next
    // one.
    const TweenHandle first = FloatTween(1.0f, 0.0f);
    scene.Step(kFrame);
    const TweenHandle second = FloatTween(2.0f, 1.0f);
    EXPECT_FALSE(scene.tweens().IsActive(first));
    scene.tweens().Kill(first);  // must not kill the newcomer
    EXPECT_TRUE(scene.tweens().IsActive(second));
}

TEST_F(TweenServiceTest, DelayWaitsAndUnscaledTweensIgnoreTheTimeScale) {
    FloatTween(10.0f, 0.5f, Ease::Linear, {.delay = 0.5f});
    Run(0.4f);
    EXPECT_EQ(value, 0.0f);
    // 0.4 + 0.35 = 0.75 s, which is 0.25 s into a 0.5 s tween, so half of 10. One frame moves the
    // value by a third, so a tolerance of 0.2 still notices a frame too many or too few.
    Run(0.35f);
    EXPECT_NEAR(value, 5.0f, 0.2f);
    Run(0.5f);
    EXPECT_EQ(value, 10.0f);

    float unscaled = 0.0f;
    // At scale 0 the frames still run but scaled time stands still, so of the two tweens below
    // just the unscaled one can progress.
    scene.SetTimeScale(0.0f);
    FloatTween(-1.0f, 0.5f);
    scene.tweens().To<float>(
        object, [] { return 0.0f; }, [&](const float& v) { unscaled = v; }, 3.0f, 0.5f,
        Ease::Linear, {.unscaledTime = true});
    Run(1.0f);
    EXPECT_EQ(value, 10.0f);  // the scaled tween has not moved
    EXPECT_EQ(unscaled, 3.0f);
}

TEST_F(TweenServiceTest, InactiveTargetKeepsMoving) {
    // Unlike destroying the target, switching it off leaves its tweens running.
    object.SetActive(false);
    scene.tweens().MoveLocalTo(object, Vec3(4.0f), 0.5f);
    Run(1.0f);
    EXPECT_EQ(object.transform().localPosition(), Vec3(4.0f));
}

TEST_F(TweenServiceTest, YoungerTweenOnTheSameValueWritesLast) {
    FloatTween(100.0f, 1.0f);
    Run(0.2f);
    FloatTween(-100.0f, 1.0f);
    // After 0.7 s the first tween writes 70. The second started at 20 and is halfway to -100, so
    // it writes -40. The value is negative only if the second writes last.
    Run(0.5f);
    EXPECT_LT(value, 0.0f);
}

TEST_F(TweenServiceTest, OnCompleteMayChainNewTweensAndKillItsOwn) {
    std::vector<TweenHandle> chained;
    // Declared ahead of the tween because the callback reads it by reference, at a time when the
    // handle has been assigned.
    TweenHandle self;
    self = FloatTween(1.0f, 0.1f, Ease::Linear, {.onComplete = [&] {
                          scene.tweens().Kill(self);
                          // Many tweens are added from inside the callback, so the service has to
                          // bear its collection growing while it is advancing it.
                          for (int i = 0; i < 64; ++i) chained.push_back(FloatTween(2.0f, 0.1f));
                      }});
    Run(0.15f);
    EXPECT_EQ(chained.size(), 64u);
    Run(0.2f);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(scene.tweens().ActiveCount(), 0u);
}

}  // namespace
}  // namespace tw
