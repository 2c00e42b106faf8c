/*
 * Checks which bodies a belt takes, how it carries them and when it lets go. A touching body is
 * listed, a free one is claimed through its current_conveyor, and at the end it is released and
 * marked so that the belt does not take it straight back. Some tests let the scene make the
 * contacts, while the one on marks calls the handlers itself to control their timing.
 */
#include "CarProdTestFloor.h"
#include "factory/Conveyor_Controller.h"
#include "factory/FloorBoosts.h"

namespace tw {
namespace {

class ConveyorTest : public CarProdFloor {
protected:
    static bool Marked(const Conveyor_Controller& belt, const CarProd_Controller& body) {
        return std::find(belt.deleteMark.begin(), belt.deleteMark.end(), &body.gameObject()) !=
               belt.deleteMark.end();
    }
};

TEST(Conveyor_Controller, SpeedGrowsWithTheEliteLevel) {
    const struct {
        int level;
        // Each level adds a tenth of the base speed: level 10 gives 3 + 10 * 0.3 = 6.
        float speed;
    } cases[] = {{0, 3.0f}, {1, 3.3f}, {10, 6.0f}, {20, 9.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Conveyor_Controller::SpeedFor(c.level), c.speed) << c.level;
}

TEST_F(ConveyorTest, ReloadsItsSpeedOnTheBroadcastOnlyWhileActive) {
    Conveyor_Controller& belt = Belt(0.0f, 5.0f);
    // Zero is a speed the reload would not give, so it shows whether the broadcast reached the
    // belt.
    belt.speed = 0.0f;
    ReloadConveyorSpeedEvent().Invoke();
    EXPECT_FLOAT_EQ(belt.speed, 3.0f);
    belt.gameObject().SetActive(false);
    belt.speed = 0.0f;
    ReloadConveyorSpeedEvent().Invoke();
    EXPECT_FLOAT_EQ(belt.speed, 0.0f);
}

TEST_F(ConveyorTest, ClaimsAFreeBodyAndCarriesItAtItsSpeedToTheEnd) {
    Conveyor_Controller& belt = Belt(0.0f, 6.0f);
    CarProd_Controller& body = Body(Vec3(0.0f, 0.6f, 0.0f));
    Run(1.0f);
    EXPECT_EQ(body.current_conveyor, &belt);
    EXPECT_EQ(body.state, CarProd_Controller::State::moving);
    // One second at 3 m/s is 3 m. The tolerance is one frame's travel, 0.05 m, as claiming the
    // body may cost a frame.
    EXPECT_NEAR(body.transform().Position().x, 3.0f, 3.0f * kFrame + 1e-4f);

    // The whole 6 m take 2 s and 2.1 s have now run, so the body must have stopped exactly on the
    // end point and not gone past it.
    Run(1.1f);
    EXPECT_FLOAT_EQ(body.transform().Position().x, 6.0f);
    EXPECT_TRUE(belt.targets.empty());
    EXPECT_TRUE(belt.targets_controllers.empty());
    EXPECT_TRUE(Marked(belt, body));
    EXPECT_FALSE(body.current_conveyor);
}

TEST_F(ConveyorTest, LeavesBodiesOfAnotherBeltAndBodiesHeldByAStand) {
    Conveyor_Controller& belt = Belt(0.0f, 6.0f);
    // The owner lies far from the body, so neither belt may move it: one does not own it and the
    // other does not touch it.
    Conveyor_Controller& other = Belt(-10.0f, -6.0f);
    CarProd_Controller& owned = Body(Vec3(1.0f, 0.6f, 0.0f));
    owned.current_conveyor = other;
    owned.state = CarProd_Controller::State::moving;
    CarProd_Controller& held = Body(Vec3(2.0f, 0.6f, 0.0f));
    held.state = CarProd_Controller::State::producing;
    Run(0.5f);
    EXPECT_FLOAT_EQ(owned.transform().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(held.transform().Position().x, 2.0f);
    EXPECT_EQ(belt.targets.size(), 1u);  // a held body is never listed
    EXPECT_EQ(owned.current_conveyor, &other);
}

TEST_F(ConveyorTest, HandsTheBodyOnToTheNextBelt) {
    Conveyor_Controller& first = Belt(0.0f, 4.0f);
    Conveyor_Controller& second = Belt(4.0f, 8.0f);
    CarProd_Controller& body = Body(Vec3(0.0f, 0.6f, 0.0f));
    ASSERT_TRUE(RunUntil([&] { return body.current_conveyor == &second; }, 3.0f));
    EXPECT_TRUE(Marked(first, body));
    ASSERT_TRUE(RunUntil([&] { return body.transform().Position().x >= 8.0f; }, 3.0f));
    EXPECT_TRUE(second.targets.empty());
}

TEST_F(ConveyorTest, AMarkedBodyIsListedAgainOneSecondAfterItStopsTouching) {
    Conveyor_Controller& belt = Belt(0.0f, 6.0f);
    CarProd_Controller& body = Body(Vec3(20.0f, 0.6f, 0.0f));
    // The body stands at x 20, outside the belt's volume, so the scene adds no contacts to the
    // ones made by hand below.
    Collider& contact = ContactOf(body.gameObject());
    Frame();
    belt.OnTriggerEnter(contact);
    belt.DeleteTarget(body.gameObject());
    belt.OnTriggerEnter(contact);
    EXPECT_TRUE(belt.targets.empty());

    belt.OnTriggerExit(contact);
    Run(0.95f);
    EXPECT_TRUE(Marked(belt, body));
    // A new touch at 0.95 s is refused and does not restart the wait either: the mark is still
    // gone at 1.05 s.
    belt.OnTriggerEnter(contact);
    EXPECT_TRUE(belt.targets.empty());
    Run(0.1f);
    EXPECT_FALSE(Marked(belt, body));
    belt.OnTriggerEnter(contact);
    EXPECT_EQ(belt.targets.size(), 1u);
}

TEST_F(ConveyorTest, ForgetsBodiesThatWereDestroyed) {
    Conveyor_Controller& belt = Belt(0.0f, 6.0f);
    CarProd_Controller& body = Body(Vec3(1.0f, 0.6f, 0.0f));
    Frame();
    ASSERT_EQ(belt.targets.size(), 1u);
    // The belt gets no exit call from the test, so it has to drop the dead body by itself, and
    // from both lists, which must stay the same length.
    scene.Destroy(body.gameObject());
    Run(0.1f);
    EXPECT_TRUE(belt.targets.empty());
    EXPECT_TRUE(belt.targets_controllers.empty());
}

}  // namespace
}  // namespace tw
