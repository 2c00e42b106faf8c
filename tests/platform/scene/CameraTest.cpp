#include <gtest/gtest.h>

#include "platform/scene/Camera.h"

namespace tw {
namespace {

// An isometric-style camera: what it calls right and up must be right and up
// on the screen, and a tap's ray must pass through the point drawn there.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera.position = Vec3(-20.0f, 25.0f, -30.0f);
        camera.LookAt(Vec3(2.0f, 0.0f, 1.0f));
        camera.orthographicSize = 12.0f;
    }
    Camera camera;
    const Vec2 screen{540.0f, 960.0f};
};

TEST_F(CameraTest, RightAndUpLandOnTheScreensRightAndTop) {
    const Vec3 centre = camera.position + camera.Forward() * 30.0f;
    const Vec2 middle = camera.WorldToScreenPoint(centre, screen);
    EXPECT_NEAR(middle.x, screen.x / 2, 0.01f);
    EXPECT_NEAR(middle.y, screen.y / 2, 0.01f);
    EXPECT_GT(camera.WorldToScreenPoint(centre + camera.Right() * 3.0f, screen).x, middle.x + 10.0f);
    EXPECT_LT(camera.WorldToScreenPoint(centre + camera.Up() * 3.0f, screen).y, middle.y - 10.0f);
}

TEST_F(CameraTest, RayThroughADrawnPointHitsThatPoint) {
    const Vec3 points[] = {{0, 0, 0}, {5, 1, -3}, {-4, 0, 8}, {9, 2, 9}};
    for (const Vec3& p : points) {
        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(p, screen), screen);
        const Vec3 toPoint = p - ray.origin;
        const Vec3 closest = ray.At(glm::dot(toPoint, ray.direction));
        EXPECT_LT(glm::distance(closest, p), 0.01f) << p.x << "," << p.y << "," << p.z;
    }
}

}  // namespace
}  // namespace tw
