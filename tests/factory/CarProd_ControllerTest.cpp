#include <cmath>

#include "CarProdTestFloor.h"
#include "factory/CarProd_Controller.h"
#include "factory/CarProd_Seller.h"

namespace tw {
namespace {

class CarProdTest : public CarProdFloor {
protected:
    std::vector<StandController*> Stands() {
        std::vector<StandController*> found;
        scene.ForEachObject([&](GameObject& object) {
            if (StandController* stand = object.GetComponent<StandController>())
                found.push_back(stand);
        });
        return found;
    }
};

float YawDegrees(const Transform& t) {
    const Vec3 forward = t.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

TEST_F(CarProdTest, AMovingBodyTurnsTowardItsTravelAtItsTurningSpeed) {
    CarProd_Controller& body = Body(Vec3(0.0f, 0.6f, 0.0f));
    body.speedRotate = 90.0f;
    body.state = CarProd_Controller::State::moving;
    Frame();
    std::vector<float> yaws;
    for (int i = 0; i < 90; ++i) {  // 1.5 s heading +x (yaw 90)
        body.transform().SetLocalPosition(body.transform().localPosition() +
                                          Vec3(0.05f, 0.0f, 0.0f));
        Frame();
        yaws.push_back(YawDegrees(body.transform()));
    }
    EXPECT_NEAR(yaws[29], 45.0f, 1.6f);  // half a second at 90 degrees per second
    EXPECT_NEAR(yaws.back(), 90.0f, 1e-3f);
    EXPECT_NEAR(body.moveHorizontal, 0.05f, 1e-5f);
    EXPECT_NEAR(body.moveVertical, 0.0f, 1e-5f);
}

// Each leg is long enough to finish the turn; a leg's travel repeats to the
// bit every frame, and legs come back to an earlier travel.
TEST_F(CarProdTest, AMovingBodyFacesEachNewTravel) {
    CarProd_Controller& body = Body(Vec3(0.0f, 0.6f, 0.0f));
    body.speedRotate = 720.0f;
    body.state = CarProd_Controller::State::moving;
    Frame();
    // Legs also share one coordinate with the leg before.
    const Vec3 legs[] = {{0.0625f, 0.0f, 0.0f},  {0.1875f, 0.0f, 0.25f},  {0.0f, 0.0f, -0.125f},
                         {0.1875f, 0.0f, 0.25f}, {0.1875f, 0.0f, -0.25f}, {-0.25f, 0.0f, 0.1875f},
                         {0.25f, 0.0f, 0.1875f}};
    for (const Vec3& move : legs) {
        for (int i = 0; i < 30; ++i) {
            body.transform().SetLocalPosition(body.transform().localPosition() + move);
            Frame();
        }
        EXPECT_NEAR(glm::dot(body.transform().Forward(), glm::normalize(move)), 1.0f, 1e-6f)
            << move.x << ", " << move.z;
    }
}

TEST_F(CarProdTest, AHeldBodyDoesNotTurnAndLaterMovesCountFromWhereItWasLastFrame) {
    CarProd_Controller& body = Body(Vec3(0.0f, 0.6f, 0.0f));
    body.state = CarProd_Controller::State::producing;
    Frame();
    body.transform().SetLocalPosition(Vec3(3.0f, 0.6f, 0.0f));  // a stand carries it
    Frame();
    EXPECT_NEAR(YawDegrees(body.transform()), 0.0f, 1e-4f);
    body.state = CarProd_Controller::State::moving;
    body.transform().SetLocalPosition(body.transform().localPosition() + Vec3(0.0f, 0.0f, -0.05f));
    Frame();
    EXPECT_FLOAT_EQ(body.moveHorizontal, 0.0f);
    EXPECT_NEAR(body.moveVertical, -0.05f, 1e-6f);
}

TEST_F(CarProdTest, ColoursComeFromTheTableAndShowOncePainted) {
    CarProd_Controller& body = Body(Vec3(0.0f));
    Frame();
    std::vector<int> seen(db.materials_carProd.size(), 0);
    for (int i = 0; i < 500; ++i) {
        body.RandomColor();
        ASSERT_GE(body.color, 0);
        ASSERT_LT(body.color, static_cast<int>(seen.size()));
        seen[static_cast<std::size_t>(body.color)] += 1;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 0);
    EXPECT_FALSE(body.painted);
    body.SetColors();
    EXPECT_TRUE(body.painted);
}

TEST_F(CarProdTest, TheChassisLookAndTheEngineGoAsTheStandsSay) {
    CarProd_Controller& body = Body(Vec3(0.0f));
    GameObject& engine = scene.CreateObject("engine", &body.gameObject());
    body.engine = engine;
    Ref<GameObject> fitted(engine);
    body.ChangeMeshToChassis();
    body.DeleteEngine();
    body.SetMeshPos();  // the look is on the body itself: it stays where it is
    Frame();
    EXPECT_EQ(body.gameObject().look, "car_chassis");
    EXPECT_FALSE(fitted);
    EXPECT_FALSE(body.engine);
    EXPECT_EQ(body.transform().Position(), Vec3(0.0f));
}

// The first line's road: a feeder belt through the press, a belt through a
// wheel stand, and the seller; every stand's worker step ends at once.
TEST_F(CarProdTest, ABodyGathersTheValueOfEachProducerAndSellsForTheSum) {
    Belt(6.0f, 0.0f);
    Stand_P0_Controller& press = Press(0, Vec3(3.0f, 0.0f, 0.0f));
    Belt(0.0f, -7.5f);
    KindStand(1, 0, Vec3(-3.0f, 0.0f, 0.0f));
    GameObject& sellerObject = Point("CarProdSeller", Vec3(-8.0f, 0.0f, 0.0f));
    Volume(sellerObject, Layout().seller.triggerHalfExtents, Layout().seller.triggerCentre);
    Belt(-7.5f, -8.0f, &sellerObject);
    sellerObject.AddComponent<CarProd_Seller>();
    double firstSale = -1.0;
    int sales = 0;
    CarProd_Seller::sellProd.Subscribe(this, [&] {
        if (++sales == 1) firstSale = db.money;
    });
    Frame();
    press.OnStandEnable();

    const bool sold = RunUntil(
        [&] {
            for (StandController* stand : Stands())
                if (stand->hasPart) stand->preparedByWorker = true;
            return sales > 0;
        },
        20.0f);
    CarProd_Seller::sellProd.Unsubscribe(this);
    ASSERT_TRUE(sold);
    EXPECT_DOUBLE_EQ(firstSale, 0.0);  // paid a moment after the sale
    Run(0.3f);
    EXPECT_DOUBLE_EQ(db.money, kValue[0] + kValue[1]);
}

}  // namespace
}  // namespace tw
