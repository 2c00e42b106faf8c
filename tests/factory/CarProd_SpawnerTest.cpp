/*
 * Checks that a spawned body starts fresh on its line, at the spawner's point but without the
 * spawner's rotation.
 */
#include "CarProdTestFloor.h"
#include "factory/CarProd_Spawner.h"

namespace tw {
namespace {

using SpawnerTest = CarProdFloor;

TEST_F(SpawnerTest, MakesAnUnrotatedBodyOfTheLineWhereItsPointIs) {
    GameObject& object = Point("Spawner", Vec3(4.0f, 0.0f, 2.0f));
    object.transform().SetLocalRotation(EulerDegrees(Vec3(0.0f, 90.0f, 0.0f)));
    CarProd_Spawner& spawner = object.AddComponent<CarProd_Spawner>();
    spawner.inst_transform = Point("inst_transform", Vec3(0.0f, 0.6f, 1.0f), &object);
    Frame();
    EXPECT_EQ(object.look, spawner.mesh_gold);
    CarProd_Controller& body = spawner.InstantiateCarProd(3);
    EXPECT_EQ(body.startIdx, 3);
    EXPECT_EQ(body.lvl, 0);
    EXPECT_EQ(body.state, CarProd_Controller::State::none);
    EXPECT_EQ(body.gameObject().tag(), "car_prod");
    EXPECT_EQ(body.gameObject().look, "car_body");
    // The quarter turn about y takes the point's offset (0, 0.6, 1) to (1, 0.6, 0); added to the
    // spawner's (4, 0, 2) this gives (5, 0.6, 2).
    EXPECT_NEAR(glm::length(body.transform().Position() - Vec3(5.0f, 0.6f, 2.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(body.transform().Rotation(), kIdentityRotation);
}

}  // namespace
}  // namespace tw
