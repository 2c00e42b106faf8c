/*
 * Builds the main scene from the data folder, runs one frame of it and checks that the result
 * agrees with the layout and can be played. The fixture keeps the builder next to the scene, so a
 * test can compare objects, mostly reached through the singletons, with the layout they were built
 * from. The walking test takes its places from that layout and asks the scene's navigation surface
 * about them, and the look test visits the objects of the scene. The data test at the end uses no
 * fixture: it damages a copy of the data and expects loading alone to fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "factory/CarProd_Controller.h"
#include "factory/F_Entrance.h"
#include "factory/F_Producer.h"
#include "factory/F_RestArea_0.h"
#include "factory/F_Transporter.h"
#include "factory/MapController.h"
#include "factory/StandController.h"
#include "platform/core/DataError.h"
#include "platform/core/Paths.h"
#include "platform/nav/NavSurface.h"
#include "platform/scene/Scene.h"
#include "platform/services/TempFolder.h"
#include "scenes/MainSceneBuilder.h"
#include "state/DataBase.h"

namespace tw {
namespace {

// Each test gets its own scene with the fixed seed 7. The scene is declared after the builder, so
// it is destroyed first.
class MainSceneBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        builder.Build(scene);
        scene.Step(1.0f / 60);
    }

    MainSceneBuilder builder = MainSceneBuilder::FromData(DataDir());
    Scene scene{SceneSettings{"MainScene", 7}};
};

// The scene provides the first body: it rides its feeder into the press of line 0.
TEST_F(MainSceneBuilderTest, FirstBodyOfPressLineZeroRidesIntoItsPress) {
    const std::vector<GameObject*> bodies = scene.FindWithTag("car_prod");
    // Stops the test here if the count is wrong, because bodies[0] is read next.
    ASSERT_EQ(bodies.size(), 1u);
    const CarProd_Controller* body = bodies[0]->GetComponent<CarProd_Controller>();
    EXPECT_EQ(body->lvl, 0);
    EXPECT_EQ(body->startIdx, 0);
    const StandController& press = *DataBase::Instance()->producers[0]->stands[0];
    // Runs at most 120 frames, 2 s of play, and stops as soon as the part arrives. The expectation
    // after the loop tells arrival from running out of time.
    for (int frame = 0; frame < 120 && !press.hasPart; ++frame) scene.Step(1.0f / 60);
    EXPECT_TRUE(press.hasPart);
    EXPECT_EQ(body->state, CarProd_Controller::State::producing);
}

TEST_F(MainSceneBuilderTest, OnlyProducerZeroAndFirstLinesAreShown) {
    const DataBase& db = *DataBase::Instance();
    // Must stop the test on a wrong count, as the loop below indexes nine producers.
    ASSERT_EQ(db.producers.size(), 9u);
    for (int p = 0; p < 9; ++p) {
        const F_Producer& producer = *db.producers[static_cast<std::size_t>(p)];
        EXPECT_EQ(producer.idx, p);
        EXPECT_EQ(producer.gameObject().activeSelf(), p == 0) << p;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(producer.stands[static_cast<std::size_t>(k)]->gameObject().activeSelf(),
                      k == 0);
        }
    }
    ASSERT_EQ(db.entrances.size(), 5u);
    EXPECT_TRUE(db.entrances[0]->active);
    EXPECT_FALSE(db.entrances[3]->active);
    EXPECT_EQ(db.rest_areas[2]->idx, 2);
}

TEST_F(MainSceneBuilderTest, HallStartsAtItsFirstStepWithTheSellerAtPlaceZero) {
    const MapController& map = *MapController::Instance();
    const Transform& back = map.wall_back->transform();
    // 100 * 16 + 19 = 1619. This scale and the x and z below are fixed here, so a change of the
    // first hall size in the data has to be repeated in this test; the wall height is read from
    // the layout and follows by itself.
    EXPECT_FLOAT_EQ(back.localScale().y, 100.0f * 16.0f + 19.0f);
    EXPECT_NEAR(back.Position().x, 12.0f, 1e-4);
    EXPECT_NEAR(back.Position().z, 24.0f, 1e-4);
    EXPECT_NEAR(back.Position().y, builder.layout().hall.wallHeight, 1e-4);
    const Vec3 seller = map.carProdSeller->transform().Position();
    EXPECT_NEAR(glm::distance(seller, builder.layout().seller.places[0].position), 0.0f, 1e-4);
    for (const Ref<GameObject>& element : map.elementsToDelete) EXPECT_TRUE(element->activeSelf());
}

// Every place a worker is sent to lies on floor connected to the door.
TEST_F(MainSceneBuilderTest, EveryWorkerDestinationIsReachableFromTheDoor) {
    const SceneLayout& layout = builder.layout();
    // Names travel with the positions so that a failure says which place is cut off.
    std::vector<std::pair<std::string, Vec3>> places;
    for (int p = 0; p < 9; ++p) {
        for (int k = 0; k < 4; ++k) {
            const SceneLayout::Pose& spot = layout.producers[p].lines[k].workSpot;
            // The direction behind the worker: a yaw of 0 gives (0, 0, -1), so the overflow place
            // lies 1.5 units from the work spot on its negative z side. A stand moved too close to
            // a wall can pass for the spot and fail for the overflow.
            const Vec3 back = EulerDegrees(Vec3(0, spot.yaw, 0)) * Vec3(0, 0, -1);
            const std::string name = "producer " + std::to_string(p) + " line " + std::to_string(k);
            places.push_back({name, spot.position});
            places.push_back({name + " overflow", spot.position + back * 1.5f});
        }
    }
    for (int b = 0; b < 5; ++b) {
        places.push_back(
            {"entrance " + std::to_string(b), layout.booths.entrances[b].line.position});
        places.push_back(
            {"departure " + std::to_string(b), layout.booths.departures[b].line.position});
    }
    for (int r = 0; r < 4; ++r) {
        for (int m = 0; m < 4; ++m) {
            places.push_back({"rest " + std::to_string(r) + "/" + std::to_string(m),
                              layout.restAreas.areas[r].spots[m].position});
        }
        for (const Vec3& p : layout.points.workers_idlepoint[r]) places.push_back({"idle", p});
        for (const Vec3& p : layout.points.workers_staypoint[r]) places.push_back({"stay", p});
    }
    const SceneLayout::Points& points = layout.points;
    for (const auto& [name, at] :
         {std::pair<std::string, Vec3>{"parking start", points.parkingStartPoint},
          {"exits point", points.exitsPoint},
          {"ground exit", points.parking_ground_exit},
          {"bonus entry", points.parking_bonus_entry},
          {"bonus exit", points.parking_bonus_exit},
          {"golden spawn", points.spawnPos_gold}}) {
        places.push_back({name, at});
    }
    NavSurface& nav = scene.navSurface();
    // Heights are dropped to 0 because the walk is tested on the floor. Both questions are needed:
    // a place can be walkable and still lie on an island with no way from the door. The
    // expectations do not stop the loop, so one run reports all the places that fail.
    const Vec3 door(13.0f, 0.0f, 0.0f);
    std::vector<Vec3> path;
    for (const auto& [name, at] : places) {
        EXPECT_TRUE(nav.IsWalkable(Vec3(at.x, 0, at.z))) << name;
        EXPECT_TRUE(nav.FindPath(door, Vec3(at.x, 0, at.z), path)) << name;
    }
}

// The names are split at white space after the compiler has joined the string pieces. A new piece
// therefore needs a space at one side of the join, or two looks melt into one unknown name. A look
// newly used in the scene fails here until it is listed.
TEST_F(MainSceneBuilderTest, EveryLookIsOneTheClientDraws) {
    // The looks the desktop client draws; "" is drawn by nothing.
    const char* const looks =
        " hall_floor hall_wall walkway office office_bubble door conveyor car_body car_chassis"
        " car_part_wheels car_part_frame car_part_engine car_part_seats car_part_mask spawner"
        " stand_press stand_press_side stand_hook stand_hook_arm stand_platform stand_robot_arm"
        " stand_machine stand_spray stand_tester"
        " spawner_gold seller seller_fan booth_entrance booth_departure booth_closed rest_area"
        " booth_entrance_sign booth_departure_sign"
        " vending_machine progress_ring icon_express marker_buy worker worker_golden emoji_happy "
        "emoji_sad"
        " emoji_satisfied scenery_tree scenery_crate parking_point parking_row parking_ramp"
        " parking_sign barrier barrier_arm car_0 car_1 car_2 car_3"
        " solar_roof solar_cell solar_cell_dirty tutorial_hand tutorial_arrow";
    std::set<std::string> known = {""};
    std::istringstream words(looks);
    for (std::string look; words >> look;) {
        known.insert(look);
        // The car parts of every car type (prestige level).
        if (look.rfind("car_part_", 0) != 0) continue;
        // Adds twelve numbered names to the plain one, with two digits: type 7 of car_part_wheels
        // becomes car_part_wheels_07 and type 11 becomes car_part_wheels_11.
        for (int type = 0; type < 12; ++type)
            known.insert(look + (type < 10 ? "_0" : "_") + std::to_string(type));
    }
    // One look per producer index, 0 to 8, matching the nine producers of the scene.
    for (int p = 0; p < 9; ++p) {
        known.insert("producer_" + std::to_string(p));
        known.insert("stand_" + std::to_string(p));
    }
    scene.ForEachObject([&](GameObject& object) {
        EXPECT_TRUE(known.count(object.look) == 1) << object.name << " looks " << object.look;
    });
}

// Car models were once read when the first stand started, stopping the game
// mid-run without a quit save; now a fault shows while the data loads.
TEST(MainSceneBuilderDataTest, AFaultInTheCarModelsShowsBeforeTheGameStarts) {
    // The damage is done to a temporary copy, so the real data folder stays as it is for the other
    // tests.
    TempFolder data;
    std::filesystem::copy(DataDir(), data.Path(), std::filesystem::copy_options::recursive);
    // Still well-formed JSON with the expected field, so it is the empty list that must be refused
    // and not a parsing error.
    TempFolder::Write(data / "car_models.json", R"({"models": []})");
    try {
        // No scene is built here: the error has to come from loading. If nothing is thrown, the
        // next line fails the test; an exception of another type is not caught here and fails it
        // too.
        MainSceneBuilder::FromData(data.Path());
        ADD_FAILURE() << "an empty model list loaded";
    } catch (const DataError& e) {
        // The error must name the path in the copied folder and the field, so that the faulty
        // place in the data can be found from the message.
        EXPECT_EQ(e.file(), data / "car_models.json");
        EXPECT_EQ(e.field(), "models");
    }
}

}  // namespace
}  // namespace tw
