/*
 * Steps a small scene at 60 frames a second and checks the heights of three animated dots at
 * chosen moments. The fixture places the rects at the low height, hands them to the component's
 * fields and keeps its own pointers to them, so the test reads the very positions the animation
 * writes. Stopping and restarting come last, once the second round is under way.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"
#include "ui/UI_LoadingAnimDots.h"

namespace tw {
namespace {

class UI_LoadingAnimDotsTest : public ::testing::Test {
protected:
    UI_LoadingAnimDotsTest() {
        GameObject& layer = scene.ui().CreateLayer("panel_Offer");
        std::array<Ref<UiRect>*, 3> fields{&dots.rect_dot_0, &dots.rect_dot_1, &dots.rect_dot_2};
        for (int i = 0; i < 3; ++i) {
            UiRect& rect =
                scene.CreateObject("dot_" + std::to_string(i), &layer).AddComponent<UiRect>();
            rect.Place(Vec2(0.5f), Vec2(20.0f), Vec2(40.0f * i, UI_LoadingAnimDots::kDown));
            rects[i] = &rect;
            *fields[i] = rect;
        }
    }
    ~UI_LoadingAnimDotsTest() override { scene.TearDown(); }
    // Takes a point on the scene's clock, not a duration: RunTo(1.1) after RunTo(0.5) advances 0.6
    // s. The 1e-6 margin keeps rounding in the summed steps from costing an extra frame.
    void RunTo(double seconds) {
        while (scene.time().time < seconds - 1e-6) scene.Step(1.0f / 60.0f);
    }
    float Y(int dot) const { return rects[dot]->anchoredPosition().y; }

    Scene scene;
    // Declared after scene, since its initializer creates the object there.
    UI_LoadingAnimDots& dots = scene.CreateObject("Dots").AddComponent<UI_LoadingAnimDots>();
    std::array<UiRect*, 3> rects{};
};

TEST_F(UI_LoadingAnimDotsTest, DotsHopInTurnEveryOnePointFiveSeconds) {
    RunTo(0.5);  // dot 0 is up; dot 1 on its way
    EXPECT_FLOAT_EQ(Y(0), UI_LoadingAnimDots::kUp);
    EXPECT_GT(Y(1), UI_LoadingAnimDots::kDown);
    EXPECT_FLOAT_EQ(Y(2), UI_LoadingAnimDots::kDown);
    RunTo(1.1);  // dot 0 back down, dot 2 up
    EXPECT_FLOAT_EQ(Y(0), UI_LoadingAnimDots::kDown);
    EXPECT_FLOAT_EQ(Y(2), UI_LoadingAnimDots::kUp);
    RunTo(2.0);  // the second round has lifted dot 0 again
    EXPECT_FLOAT_EQ(Y(0), UI_LoadingAnimDots::kUp);
    EXPECT_EQ(rects[0]->anchoredPosition().x, 0.0f) << "only the height moves";
    dots.StopAnim();
    EXPECT_FALSE(dots.running());
    RunTo(4.0);
    EXPECT_FLOAT_EQ(Y(0), UI_LoadingAnimDots::kUp) << "a stopped animation leaves the dots";
    dots.StartAnim();
    EXPECT_TRUE(dots.running());
}

}  // namespace
}  // namespace tw
