/*
 * Checks that a pair of doors opens for a worker, stays open while workers keep coming and then
 * closes by itself. The fixture builds one door with two leaves and steps the scene at 60 frames a
 * second. A test creates visitors, lists the frame at which they enter and runs to chosen frames
 * to read the door state and the leaf positions. The frame count carries on between runs, so the
 * targets within a test must rise.
 */
#include <gtest/gtest.h>

#include "factory/DoorController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class DoorControllerTest : public ::testing::Test {
protected:
    DoorControllerTest() {
        GameObject& root = scene.CreateObject("Door");
        left = &scene.CreateObject("Left", &root);
        right = &scene.CreateObject("Right", &root);
        doors = &root.AddComponent<DoorController>();
        doors->door_left = *left;
        doors->door_right = *right;
        // Each leaf has 3 m to go at 2 m/s, so a full opening or closing takes 1.5 s, or 90
        // frames.
        doors->d_left_endPos = Vec3(-3.0f, 0.0f, 0.0f);
        doors->d_right_endPos = Vec3(3.0f, 0.0f, 0.0f);
        doors->speed = 2.0f;
    }

    Collider& Visitor(const std::string& tag) {
        GameObject& visitor = scene.CreateObject("visitor");
        visitor.SetTag(tag);
        return visitor.AddComponent<SphereCollider>();
    }

    // Steps until `frame`, letting the visitors enter at their frames.
    void RunTo(int frame, const std::vector<std::pair<int, Collider*>>& entries) {
        // An entry fires just before the step of its frame. Since the frame count is kept between
        // calls, passing the same list again does not repeat an entry that has gone by.
        for (; now < frame; ++now) {
            for (const auto& [at, visitor] : entries) {
                if (at == now) doors->OnTriggerEnter(*visitor);
            }
            scene.Step(kFrame);
        }
    }

    Scene scene;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    DoorController* doors = nullptr;
    int now = 0;
};

TEST_F(DoorControllerTest, OnlyWorkersOpenTheDoors) {
    Collider& car = Visitor("car_worker");
    RunTo(30, {{0, &car}});
    EXPECT_EQ(doors->doorOpenClose, 0);
    EXPECT_EQ(left->transform().localPosition(), Vec3(0.0f));
}

// A second worker one second after the first resets the count: the doors
// start closing two counted seconds after it, not after the first.
TEST_F(DoorControllerTest, DoorsCloseTwoTicksAfterTheLastWorker) {
    Collider& first = Visitor("worker");
    Collider& second = Visitor("worker");
    // The counted seconds end at frames 120 and 180 for a worker entering at 70, which is why the
    // doors turn at 180.
    const std::vector<std::pair<int, Collider*>> entries = {{0, &first}, {70, &second}};
    RunTo(1, entries);
    EXPECT_TRUE(doors->openingActive);
    EXPECT_EQ(doors->doorOpenClose, 1);
    RunTo(120, entries);  // the first worker alone would close them here
    EXPECT_EQ(doors->doorOpenClose, 1);
    RunTo(179, entries);
    EXPECT_EQ(doors->doorOpenClose, 1);
    RunTo(180, entries);  // the second tick after the second worker
    EXPECT_EQ(doors->doorOpenClose, -1);
    EXPECT_FALSE(doors->openingActive);
    EXPECT_EQ(left->transform().localPosition(), Vec3(-3.0f, 0.0f, 0.0f));
    EXPECT_EQ(right->transform().localPosition(), Vec3(3.0f, 0.0f, 0.0f));
    RunTo(180 + 90, entries);  // 3 m at 2 m/s
    EXPECT_NEAR(left->transform().localPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(right->transform().localPosition().x, 0.0f, 1e-4f);
}

TEST_F(DoorControllerTest, LeavesMoveAtTheirSpeed) {
    Collider& worker = Visitor("worker");
    // 31 frames cover 31 * 2 / 60 = 1.03 m, well short of the 3 m end, so the end position cannot
    // hide a wrong speed. The frame of entry already moves the leaves.
    RunTo(31, {{0, &worker}});
    EXPECT_NEAR(left->transform().localPosition().x, -2.0f * kFrame * 31, 1e-4f);
    EXPECT_NEAR(right->transform().localPosition().x, 2.0f * kFrame * 31, 1e-4f);
}

}  // namespace
}  // namespace tw
