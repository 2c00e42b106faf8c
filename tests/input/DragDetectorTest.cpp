/*
 * Checks that a short press counts as a tap on a building while a longer movement counts as a drag
 * and opens nothing. Pointer events go into the scene's input, the stepped frame carries them to
 * the drag detector and the building, and the building asks the tap rule before it counts.
 */
#include <gtest/gtest.h>

#include "input/DragDetector.h"
#include "input/TapRule.h"
#include "platform/input/InputState.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

// A building under the middle of a 1080 x 1920 screen that counts the taps
// the tap rule lets through.
struct Building : Component {
    int taps = 0;
    bool uiTouched = false;
    void OnTap() override {
        if (TapRule::Allows(uiTouched)) ++taps;
    }
};

class DragDetectorTest : public ::testing::Test {
protected:
    DragDetectorTest() {
        scene.input().screenSize = Vec2(1080.0f, 1920.0f);
        scene.camera().position = Vec3(0.0f, 50.0f, 0.0f);
        // The small z offset keeps the view from being exactly parallel to the vertical axis,
        // where a look-at rotation has no defined up direction.
        scene.camera().LookAt(Vec3(0.0f, 0.0f, 0.001f));
        scene.CreateObject("DragDetector").AddComponent<DragDetector>();
        GameObject& object = scene.CreateObject("Building");
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.size = Vec3(40.0f, 2.0f, 40.0f);
        building = &object.AddComponent<Building>();
        Frame();
    }
    ~DragDetectorTest() override { scene.TearDown(); }

    void Frame() {
        scene.Step(1.0f / 60.0f);
        // Closes the input frame after the step, so that a press or release is seen by one step
        // and not again by the next.
        scene.input().EndFrame();
    }
    // Presses at the middle, moves `pixels` to the right, releases there.
    void Gesture(float pixels) {
        const Vec2 start(540.0f, 960.0f);
        scene.input().PressPointer(start);
        Frame();
        scene.input().MovePointer(start + Vec2(pixels, 0.0f));
        Frame();
        scene.input().ReleasePointer(start + Vec2(pixels, 0.0f));
        Frame();
    }

    Scene scene;
    Building* building = nullptr;
};

TEST_F(DragDetectorTest, NineteenPixelsIsATapTwentyADrag) {
    Gesture(19.0f);
    EXPECT_EQ(building->taps, 1);
    // The count stays at the 1 left by the first gesture, so the limit lies above 19 pixels and at
    // or below 20.
    Gesture(20.0f);
    EXPECT_EQ(building->taps, 1) << "a drag that ends over the building opened it";
    EXPECT_FALSE(DragDetector::Instance()->drag) << "the flag outlived its gesture";
}

TEST_F(DragDetectorTest, TheFlagHoldsWhenThePointerComesBack) {
    scene.input().PressPointer(Vec2(540.0f, 960.0f));
    Frame();
    scene.input().MovePointer(Vec2(600.0f, 960.0f));
    Frame();
    // Back at the starting pixel and still pressed: the distance is 0 again, but the 60 pixels
    // reached before must keep the gesture a drag.
    scene.input().MovePointer(Vec2(540.0f, 960.0f));
    Frame();
    EXPECT_TRUE(DragDetector::Instance()->drag);
}

}  // namespace
}  // namespace tw
