/*
 * Drives a touch camera with simulated fingers, wheel and keys, and checks dragging, zoom limits,
 * floor-derived bounds and the show-all view. The tests write into the scene's input and then call
 * Frame(), which steps the scene and closes that input frame. Results are read back from the rig's
 * position, the camera's size and bounds, or a ray cast through the scene camera. The fixture runs
 * one frame while it is constructed, so a test starts with a camera that has already been stepped.
 */
#include <gtest/gtest.h>

#include "input/CameraKeyboardMove.h"
#include "input/TouchCamera.h"
#include "platform/input/InputState.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

// A camera over a 20 x 20 hall floor centred at the origin, no outdoor area.
class TouchCameraTest : public ::testing::Test {
protected:
    TouchCameraTest() {
        floor.transform().SetLocalScale(Vec3(20.0f, 1.0f, 20.0f));
        TouchCamera::Settings settings;
        // With no margin the limits lie on the floor's edge itself: a floor 20 wide around the
        // origin ends at x = 10.
        settings.margin = 0.0f;
        settings.size = 10.0f;
        settings.minSize = 5.0f;
        settings.maxSize = 20.0f;
        camera = &rig.AddComponent<TouchCamera>();
        camera->settings = settings;
        camera->floor = floor;
        scene.input().screenSize = Vec2(540.0f, 960.0f);
        Frame();
    }
    ~TouchCameraTest() override { scene.TearDown(); }

    void Frame() {
        scene.Step(1.0f / 60.0f);
        // Input is closed after the step, so the components see it during the step.
        scene.input().EndFrame();
    }
    // Puts a finger down, or moves or lifts one that is down.
    void Touch(int finger, Vec2 at, TouchPhase phase) {
        for (tw::Touch& t : scene.input().touches) {
            if (t.fingerId != finger) continue;
            // The delta needs the old position, so it is taken before the position is overwritten.
            t.deltaPosition = at - t.position;
            t.position = at;
            t.phase = phase;
            return;
        }
        scene.input().touches.push_back({finger, at, Vec2(0.0f), phase});
    }
    Vec3 GroundUnder(Vec2 screen) {
        const Ray ray = scene.camera().ScreenPointToRay(screen, scene.input().screenSize);
        // Solves origin.y + t * direction.y = 0 for the ground plane: from height 10 with
        // direction.y -0.5, t is 20. The ray must not be level, or this divides by zero.
        return ray.At(-ray.origin.y / ray.direction.y);
    }
    // One finger from `from` to `to` over three frames.
    void Drag(Vec2 from, Vec2 to) {
        Touch(0, from, TouchPhase::Began);
        Frame();
        // Stopping halfway spreads the drag over two moved frames: (270, 480) to (300, 520) passes
        // through (285, 500).
        Touch(0, (from + to) * 0.5f, TouchPhase::Moved);
        Frame();
        Touch(0, to, TouchPhase::Moved);
        Frame();
        Touch(0, to, TouchPhase::Ended);
        Frame();
    }

    Scene scene;
    GameObject& floor = scene.CreateObject("floor");
    GameObject& rig = scene.CreateObject("Main Camera");
    TouchCamera* camera = nullptr;
};

TEST_F(TouchCameraTest, TheGroundFollowsTheFinger) {
    const Vec2 from(270.0f, 480.0f), to(300.0f, 520.0f);
    const Vec3 grabbed = GroundUnder(from);
    Drag(from, to);
    const Vec3 now = GroundUnder(to);
    EXPECT_NEAR(now.x, grabbed.x, 1e-3f);
    EXPECT_NEAR(now.z, grabbed.z, 1e-3f);
}

TEST_F(TouchCameraTest, SwitchedOffDragAndPinchMoveNothing) {
    camera->enableDrag = false;
    camera->enablePinch = false;
    const Vec3 focus = rig.transform().Position();
    Drag(Vec2(270.0f, 480.0f), Vec2(100.0f, 200.0f));
    // The wheel is tried as well, since enablePinch has to hold back both ways of zooming.
    scene.input().scrollDelta = 3.0f;
    Frame();
    EXPECT_EQ(rig.transform().Position(), focus);
    EXPECT_FLOAT_EQ(camera->size(), 10.0f);
}

TEST_F(TouchCameraTest, WheelAndPinchZoomWithinTheLimits) {
    scene.input().scrollDelta = 1.0f;
    Frame();
    EXPECT_LT(camera->size(), 10.0f);
    // A scroll this large would overshoot, so the size has to stop at minSize.
    scene.input().scrollDelta = 100.0f;
    Frame();
    EXPECT_FLOAT_EQ(camera->size(), 5.0f);
    // Fingers closing in zoom out.
    Touch(0, Vec2(170, 480), TouchPhase::Began);
    Touch(1, Vec2(370, 480), TouchPhase::Began);
    Frame();
    Touch(0, Vec2(220, 480), TouchPhase::Moved);
    Touch(1, Vec2(320, 480), TouchPhase::Moved);
    Frame();
    // The gap between the fingers halves from 200 to 100 pixels, so the size doubles from 5 to 10.
    EXPECT_FLOAT_EQ(camera->size(), 10.0f);
}

TEST_F(TouchCameraTest, BoundsFollowTheHallAsItGrows) {
    rig.AddComponent<CameraKeyboardMove>().speed = 600.0f;
    // Set once and left on, so the second frame pushes right again, this time against the wider
    // floor.
    scene.input().arrowRight = true;
    Frame();
    EXPECT_FLOAT_EQ(rig.transform().Position().x, 10.0f) << "kept on the floor's edge";
    // Doubling the width to 40 moves the right edge from 10 to 20; the bounds must pick this up on
    // the next frame.
    floor.transform().SetLocalScale(Vec3(40.0f, 1.0f, 20.0f));
    Frame();
    EXPECT_FLOAT_EQ(camera->boundsMax().x, 20.0f);
    EXPECT_GT(rig.transform().Position().x, 10.0f);
}

TEST_F(TouchCameraTest, ShowAllZoomsOutOverTheMiddle) {
    // Starts off centre so that the return to the origin shows. No frame runs before the checks,
    // so ShowAll() has to take effect at once.
    rig.transform().SetPosition(Vec3(8.0f, 0.0f, -6.0f));
    camera->ShowAll();
    EXPECT_FLOAT_EQ(camera->size(), 20.0f);
    EXPECT_EQ(rig.transform().Position(), Vec3(0.0f));
}

}  // namespace
}  // namespace tw
