/*
 * Covers two parts of touch handling: the interface's drag threshold, adapted to screen density,
 * and the camera pan. The threshold test builds a scene for each density and reads the value after
 * one frame. The camera tests write touches into the input frame by frame, then compare the
 * camera's position or the ground point under a pixel before and after.
 */
#include <gtest/gtest.h>

#include "input/CameraMovement.h"
#include "input/DragThresoldUtil.h"
#include "platform/input/InputState.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"

namespace tw {
namespace {

TEST(DragThresoldUtilTest, TheThresholdGrowsWithDensityNeverBelowItsBase) {
    struct Case {
        float dpi;
        float base, threshold;
    };
    // The expected values fit base * dpi / 160 cut to a whole number, but never less than the
    // base: 200 dpi gives 12.5, so 12, and 120 dpi gives 7.5, so the base of 10 stays.
    const Case cases[] = {{480, 10, 30}, {120, 10, 10}, {160, 10, 10}, {200, 10, 12}, {640, 5, 20}};
    for (const Case& c : cases) {
        Scene scene;
        scene.input().dpi = c.dpi;
        // Set before the first step, because the component works from the base value it finds
        // there.
        scene.ui().dragThreshold = c.base;
        scene.CreateObject("EventSystem").AddComponent<DragThresoldUtil>();
        scene.Step(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(scene.ui().dragThreshold, c.threshold) << c.dpi << " dpi";
        scene.TearDown();
    }
}

// A camera looking straight down on a 1000 x 2000 pixel screen, 10 world units half-height:
// 100 pixels a world unit.
class CameraMovementTest : public ::testing::Test {
protected:
    CameraMovementTest() {
        scene.input().screenSize = Vec2(1000.0f, 2000.0f);
        scene.camera().position = Vec3(0.0f, 50.0f, 0.0f);
        scene.camera().LookAt(Vec3(0.0f, 0.0f, 0.001f));
        scene.camera().orthographicSize = 10.0f;
        mover = &scene.CreateObject("Camera").AddComponent<CameraMovement>();
        Frame();
    }
    ~CameraMovementTest() override { scene.TearDown(); }

    void Frame() {
        scene.Step(1.0f / 60.0f);
        scene.input().EndFrame();
    }
    // Fingers down at `at`, then each moved by `by` in `steps` frames.
    void Drag(std::vector<Vec2> at, Vec2 by, int steps) {
        InputState& input = scene.input();
        for (std::size_t i = 0; i < at.size(); ++i)
            input.touches.push_back({static_cast<int>(i), at[i], Vec2(0.0f), TouchPhase::Began});
        Frame();
        for (int s = 1; s <= steps; ++s) {
            for (Touch& t : input.touches) {
                // Equal shares of the way: 300 pixels in 10 steps is 30 a frame.
                t.position += by / static_cast<float>(steps);
                t.phase = TouchPhase::Moved;
            }
            Frame();
        }
        for (Touch& t : input.touches) t.phase = TouchPhase::Ended;
        Frame();
    }
    Vec3 GroundUnder(Vec2 point) {
        const Ray ray = scene.camera().ScreenPointToRay(point, scene.input().screenSize);
        // Follows the ray to the height y = 0. The ray must not be level, or the division has no
        // finite result; this camera looks down, so it is not.
        return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    }

    Scene scene;
    CameraMovement* mover = nullptr;
};

TEST_F(CameraMovementTest, TheGroundFollowsOneFingerOneToOne) {
    EXPECT_FLOAT_EQ(mover->minMoveDistance, 20.0f);
    const Vec3 grabbed = GroundUnder(Vec2(500.0f, 1000.0f));
    Drag({Vec2(500.0f, 1000.0f)}, Vec2(300.0f, -200.0f), 10);
    // The finger ends at (500 + 300, 1000 - 200), so the ground point grabbed at the start must
    // now lie under that pixel.
    const Vec3 now = GroundUnder(Vec2(800.0f, 800.0f));
    EXPECT_NEAR(now.x, grabbed.x, 1e-3f);
    EXPECT_NEAR(now.z, grabbed.z, 1e-3f);
    EXPECT_FALSE(mover->cameraMoving) << "the lift ends the pan";
}

TEST_F(CameraMovementTest, ShortMovesAndTwoFingersLeaveTheCamera) {
    const Vec3 start = scene.camera().position;
    // One pixel less than the minimum move distance of 20.
    Drag({Vec2(500.0f, 1000.0f)}, Vec2(19.0f, 0.0f), 1);
    EXPECT_EQ(scene.camera().position, start);
    // Each finger travels 300 pixels, far beyond the minimum, so here it is the second finger that
    // keeps the camera still.
    Drag({Vec2(300.0f, 1000.0f), Vec2(700.0f, 1000.0f)}, Vec2(300.0f, 0.0f), 10);
    EXPECT_EQ(scene.camera().position, start);
}

}  // namespace
}  // namespace tw
