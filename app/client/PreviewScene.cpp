/*
 * Fills a scene with a fixed factory set: ground, hall, production line, stations and car park,
 * then aims the camera and adds the HUD. Build runs one helper per area, and each helper works
 * through Place, which creates an object and hands back a reference for a tint, a tag, children or
 * a motion. Movement is only described here, as MotionSpec values given to PreviewMotion
 * components. The areas share no state but the scene and the layout constants, so they fit
 * together only because their coordinates agree.
 */
#include "PreviewScene.h"

#include <string>

#include "Palette.h"
#include "PreviewMotion.h"
#include "platform/core/Paths.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "scenes/HudBuilder.h"
#include "scenes/UiLayoutReader.h"

namespace tw {

namespace {

// Hall: x in [-8, 8], z in [-8, 16]; the parking lot lies in front (z < -8).
constexpr float kConveyorZ = 4.0f;
// Height at which the car bodies ride; both ends of their path use it, so they stay level.
constexpr float kConveyorTop = 0.45f;

// The transform is local: with a parent, position and yaw count from that parent. Yaw is in
// degrees about the vertical axis.
GameObject& Place(Scene& scene, const std::string& look, Vec3 at, float yaw = 0.0f,
                  GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(look, parent);
    object.look = look;
    object.transform().localPosition = at;
    object.transform().localRotation = EulerDegrees(Vec3(0.0f, yaw, 0.0f));
    return object;
}

// Callers fill the spec by position in one braced list, so reordering MotionSpec's fields could
// shift their values without a compile error.
void AddMotion(GameObject& object, MotionSpec spec) { object.AddComponent<PreviewMotion>(std::move(spec)); }

void Ground(Scene& scene) {
    // Grass all round, but not under the hall and the lot, which have their own ground.
    for (int x = -20; x <= 20; x += 8) {
        for (int z = -36; z <= 44; z += 8) {
            // Tile centres fall on x = -20, -12, -4, 4, 12 and 20, so these bounds leave out the
            // columns at -4 and 4 for z from -20 to 12: 10 of the 66 tiles.
            const bool covered = x > -8 && x < 8 && z > -24 && z < 16;
            if (!covered) Place(scene, "ground_grass", Vec3(static_cast<float>(x), 0.0f, static_cast<float>(z)));
        }
    }
    // The 0.01 lift keeps the road off the plane of the grass, where equal depths would flicker.
    for (int z = 0; z < 8; ++z) Place(scene, "road", Vec3(12.0f, 0.01f, -22.0f + 4.0f * static_cast<float>(z)));
    for (int x = 0; x < 2; ++x) {
        // These four tiles fill the skipped grass cells at z = -12 and -20; the other six skipped
        // cells lie under the hall.
        Place(scene, "ground_asphalt", Vec3(-4.0f + 8.0f * static_cast<float>(x), 0.01f, -12.0f));
        Place(scene, "ground_asphalt", Vec3(-4.0f + 8.0f * static_cast<float>(x), 0.01f, -20.0f));
    }
    const Vec3 trees[] = {{-10.5f, 0, -4}, {-11, 0, 3}, {-10.2f, 0, 10}, {9.6f, 0, 13}, {-11, 0, 17},
                          {-9, 0, -18}, {15.5f, 0, -6}, {15, 0, 6}, {-3, 0, 19}, {4, 0, 19.5f}};
    for (const Vec3& at : trees) Place(scene, "tree", at);
    const Vec3 bushes[] = {{-9.5f, 0, -8.5f}, {9.5f, 0, -8.8f}, {9.8f, 0, 2}, {-9.6f, 0, 14}};
    for (const Vec3& at : bushes) Place(scene, "bush", at);
}

void Hall(Scene& scene) {
    for (int x = 0; x < 4; ++x) {
        for (int z = 0; z < 6; ++z) {
            // Centres run from -6 to 6 in x and from -6 to 14 in z; at 4 units a tile that fills
            // the 16 by 24 hall.
            Place(scene, "hall_floor", Vec3(-6.0f + 4.0f * static_cast<float>(x), 0.0f, -6.0f + 4.0f * static_cast<float>(z)));
        }
    }
    // Walls stand only at z = 16 and x = -8. The side at z = -8, which faces the camera, and the
    // side at x = 8 stay open.
    for (int i = 0; i < 4; ++i) Place(scene, "hall_wall", Vec3(-6.0f + 4.0f * static_cast<float>(i), 0, 16.0f));
    for (int i = 0; i < 6; ++i) {
        Place(scene, i == 0 ? "hall_wall_door" : "hall_wall", Vec3(-8.0f, 0, -6.0f + 4.0f * static_cast<float>(i)), 90.0f);
    }
    Place(scene, "hall_pillar", Vec3(-8.0f, 0, 16.0f));
    Place(scene, "hall_pillar", Vec3(8.0f, 0, 16.0f));
    Place(scene, "hall_pillar", Vec3(-8.0f, 0, -8.0f));
    Place(scene, "walkway", Vec3(0.0f, 0.005f, -6.5f), 90.0f);
    Place(scene, "walkway", Vec3(4.0f, 0.005f, -6.5f), 90.0f);
    Place(scene, "walkway", Vec3(-4.0f, 0.005f, -6.5f), 90.0f);
}

// The path must hold at least one point, since the worker is placed at its front.
void Worker(Scene& scene, const std::vector<Vec3>& path, float speed, float phase, bool golden = false) {
    GameObject& worker = Place(scene, golden ? "worker_golden" : "worker", path.front());
    worker.tag = "worker";
    AddMotion(worker, {MotionSpec::Kind::Path, path, true, speed, {}, 0, phase, {}});
}

void ProductionLine(Scene& scene) {
    // Stands of producers 0..3 along one conveyor running +x.
    for (int i = 0; i < 16; ++i) Place(scene, "conveyor", Vec3(-7.5f + static_cast<float>(i), 0, kConveyorZ), 90.0f);
    // Stand centres, 3.5 apart. The index also picks the stand, the producer and the lane's
    // accent, and the queues further down line up on the same values.
    const float standX[] = {-5.0f, -1.5f, 2.0f, 5.5f};
    for (int p = 0; p < 4; ++p) {
        const float x = standX[p];
        GameObject& stand = Place(scene, "stand_" + std::to_string(p), Vec3(x, 0, kConveyorZ), 90.0f);
        Place(scene, "producer_" + std::to_string(p), Vec3(x, 0, kConveyorZ + 3.4f), 180.0f);
        GameObject& lane = Place(scene, "producer_lane", Vec3(x, 0, kConveyorZ - 1.8f));
        lane.tint = palette::kProducerAccent[static_cast<std::size_t>(p)];
        // Stand 0 works with a press; the continue skips the trolley and hook that the other three
        // get.
        if (p == 0) {
            GameObject& press = Place(scene, "stand_press", Vec3(0, 2.6f, 0), 0.0f, &stand);
            AddMotion(press, {MotionSpec::Kind::Slide, {Vec3(0, 2.9f, 0), Vec3(0, 1.6f, 0)}, true, 0.5f, {}, 0, 0, {}});
            Place(scene, "stand_press_side", Vec3(-0.2f, 0.1f, 1.2f), 90.0f, &stand);
            continue;
        }
        // The stand is turned by 90 degrees, so its local x lies along world z and the trolley
        // slides across the belt, 0.6 to either side.
        GameObject& trolley = Place(scene, "stand_hook_arm", Vec3(0, 2.7f, 0), 0.0f, &stand);
        AddMotion(trolley, {MotionSpec::Kind::Slide, {Vec3(-0.6f, 2.7f, 0), Vec3(0.6f, 2.7f, 0)}, true, 0.2f, {}, 0, static_cast<float>(p), {}});
        // Hung on the trolley, so its up and down slide adds to the trolley's sideways one.
        GameObject& hook = Place(scene, "stand_hook", Vec3(0, -0.9f, 0), 0.0f, &trolley);
        AddMotion(hook, {MotionSpec::Kind::Slide, {Vec3(0, -0.5f, 0), Vec3(0, -1.1f, 0)}, true, 0.35f, {}, 0, 0, {}});
        if (p == 1) {
            GameObject& lift = Place(scene, "stand_platform", Vec3(0, 0.1f, -1.8f), 0.0f, &stand);
            Place(scene, "part_wheels", Vec3(0, 0.3f, 0), 90.0f, &lift);
        }
        if (p == 3) {
            GameObject& robot = Place(scene, "stand_robot_arm", Vec3(0.6f, 0.65f, 1.85f), 180.0f, &stand);
            AddMotion(robot, {MotionSpec::Kind::Swing, {}, true, 0.25f, Vec3(0, 1, 0), 35.0f, 0, {}});
            Place(scene, "particle_spark", Vec3(0.2f, 1.0f, 0.9f), 20.0f, &stand);
            Place(scene, "particle_spark", Vec3(0.35f, 1.1f, 1.0f), 50.0f, &stand);
        }
    }
    // Bodies riding the line, gaining a part at every stand.
    const std::vector<std::pair<float, std::string>> stages{
        {0.0f, "car_body"}, {0.16f, "car_body_1"}, {0.38f, "car_body_2"}, {0.6f, "car_body_3"}, {0.82f, "car_body_4"}};
    // As shares of the 14.5 unit path, the stage values fall just short of the stands: 0.16 is x =
    // -5.18, before the stand at -5, and 0.82 is x = 4.39, before the one at 5.5.
    for (int i = 0; i < 3; ++i) {
        GameObject& body = Place(scene, "car_body", Vec3(-7.5f, kConveyorTop, kConveyorZ), 90.0f);
        body.tag = "car_prod";
        // All three bodies share one path and speed; only the phases 0, 4 and 8 keep them apart.
        AddMotion(body, {MotionSpec::Kind::Path, {Vec3(-7.5f, kConveyorTop, kConveyorZ), Vec3(7.0f, kConveyorTop, kConveyorZ)},
                         false, 1.2f, {}, 0, 4.0f * static_cast<float>(i), stages});
    }
    // Stands at x = 7, where the bodies' path ends.
    GameObject& seller = Place(scene, "seller", Vec3(7.0f, 0, kConveyorZ), 90.0f);
    GameObject& fan = Place(scene, "seller_fan", Vec3(0, 1.9f, -1.72f), 0.0f, &seller);
    AddMotion(fan, {MotionSpec::Kind::Spin, {}, true, 300.0f, Vec3(0, 0, 1), 0, 0, {}});
    Place(scene, "body_spawner", Vec3(-6.2f, 0, kConveyorZ + 3.0f), -90.0f);
    // A finished car on display by the seller, painted.
    GameObject& done = Place(scene, "car_body_8", Vec3(5.0f, 0, 11.5f), 30.0f);
    done.tint = palette::kCarPaint[1];
    GameObject& painted = Place(scene, "car_body_6", Vec3(1.6f, 0, 11.5f), 15.0f);
    painted.tint = palette::kCarPaint[0];

    // Queues at the lanes and workers walking from the booths to them.
    for (int p = 0; p < 4; ++p) {
        // Gives queues of 2, 3, 2 and 3 workers, from z = 1.9 forwards in steps of one unit. They
        // get no motion, so they stand still.
        for (int k = 0; k < 2 + p % 2; ++k) {
            GameObject& w = Place(scene, "worker", Vec3(standX[p], 0, kConveyorZ - 2.1f - 1.0f * static_cast<float>(k)), 0.0f);
            w.tag = "worker";
        }
    }
    Worker(scene, {{-5, 0, -6}, {-5, 0, -1}, {-1.5f, 0, -1}, {-1.5f, 0, -4}}, 1.6f, 0.0f);
    Worker(scene, {{5, 0, -6}, {5, 0, -1.5f}, {2, 0, -1.5f}, {2, 0, -5}}, 1.5f, 2.0f);
    Worker(scene, {{-3, 0, -7}, {3, 0, -7}, {3, 0, -3}, {-3, 0, -3}}, 1.4f, 1.0f, true);
    Worker(scene, {{6.5f, 0, -2}, {6.5f, 0, 1}, {-6.5f, 0, 1}, {-6.5f, 0, -2}}, 1.7f, 5.0f);
}

void Stations(Scene& scene) {
    Place(scene, "booth_entrance", Vec3(-5.0f, 0, -7.2f), 0.0f);
    Place(scene, "booth_entrance", Vec3(-2.2f, 0, -7.2f), 0.0f);
    Place(scene, "booth_departure", Vec3(3.0f, 0, -7.2f), 0.0f);
    Place(scene, "booth_closed", Vec3(6.0f, 0, -7.4f), 0.0f);
    Place(scene, "rest_area", Vec3(-4.8f, 0, 12.6f), 0.0f);
    Place(scene, "vending_machine", Vec3(-5.6f, 0, 15.2f), 180.0f);
    Place(scene, "vending_machine", Vec3(-4.5f, 0, 15.2f), 180.0f);
    GameObject& resting = Place(scene, "worker", Vec3(-5.8f, 0, 12.9f), -90.0f);
    resting.tag = "worker";
    GameObject& office = Place(scene, "office", Vec3(5.0f, 0, -2.8f), 0.0f);
    // Position and slide are relative to the office, so the bubble follows if the office is moved.
    GameObject& bubble = Place(scene, "office_bubble", Vec3(0.5f, 3.6f, 0.6f), -20.0f, &office);
    AddMotion(bubble, {MotionSpec::Kind::Slide, {Vec3(0.5f, 3.5f, 0.6f), Vec3(0.5f, 3.8f, 0.6f)}, true, 0.6f, {}, 0, 0, {}});
    for (int i = 0; i < 4; ++i) {
        Place(scene, i % 2 == 0 ? "solar_cell" : "solar_cell_dirty", Vec3(10.0f, 0, 9.0f + 1.6f * static_cast<float>(i)), 0.0f);
    }
    for (int i = 0; i < 3; ++i) Place(scene, "particle_coin", Vec3(7.0f + 0.5f * static_cast<float>(i), 4.3f + 0.3f * static_cast<float>(i), kConveyorZ + 0.2f), 40.0f * static_cast<float>(i));
}

void Parking(Scene& scene) {
    for (int row = 0; row < 2; ++row) Place(scene, "parking_grid", Vec3(0.0f, 0.02f, -11.2f - 5.0f * static_cast<float>(row)));
    Place(scene, "parking_sign", Vec3(-8.2f, 0, -10.0f), 30.0f);
    for (int i = 0; i < 9; ++i) {
        // Cars 0 to 4 go to row 0 and 5 to 8 to row 1.
        const int row = i / 5;
        // Row 0 takes columns 0 to 4 and row 1 takes 5, 0, 1 and 2, so no two cars share a bay and
        // some bays stay empty.
        const int column = (i * 7) % 6;
        GameObject& car = Place(scene, "car_" + std::to_string(i % 4),
                                Vec3(-6.0f + 2.4f * static_cast<float>(column), 0.02f, -11.3f - 5.0f * static_cast<float>(row)),
                                row == 0 ? 180.0f : 0.0f);
        car.tag = "car_worker";
        // Steps of 3 modulo 10 give the nine cars nine different paints: 0, 3, 6, 9, 2, 5, 8, 1,
        // 4. The palette needs ten entries.
        car.tint = palette::kCarPaint[static_cast<std::size_t>((i * 3) % 10)];
    }
    GameObject& barrier = Place(scene, "barrier", Vec3(8.6f, 0, -14.0f), 0.0f);
    GameObject& arm = Place(scene, "barrier_arm", Vec3(0, 0.85f, 0), 180.0f, &barrier);
    AddMotion(arm, {MotionSpec::Kind::Swing, {}, true, 0.2f, Vec3(0, 0, 1), 40.0f, 0, {}});
    GameObject& arriving = Place(scene, "car_2", Vec3(12.8f, 0.02f, -22.0f), 0.0f);
    arriving.tint = palette::kCarPaint[2];
    // The two moving cars keep 0.8 to either side of the road's centre at x = 12 and run in
    // opposite directions.
    AddMotion(arriving, {MotionSpec::Kind::Path, {Vec3(12.8f, 0.02f, -24.0f), Vec3(12.8f, 0.02f, 8.0f)}, false, 3.0f, {}, 0, 0, {}});
    GameObject& leaving = Place(scene, "car_3", Vec3(11.2f, 0.02f, 8.0f), 180.0f);
    leaving.tint = palette::kCarPaint[4];
    AddMotion(leaving, {MotionSpec::Kind::Path, {Vec3(11.2f, 0.02f, 8.0f), Vec3(11.2f, 0.02f, -24.0f)}, false, 2.6f, {}, 0, 5.0f, {}});
    Place(scene, "lamp_post", Vec3(9.0f, 0, -9.0f), 180.0f);
}

void FrameCamera(Camera& camera) {
    // Isometric: yaw 20 degrees, looking down 42 degrees, over the hall's middle.
    const Vec3 target(0.1f, 0.0f, 0.6f);
    const float yaw = glm::radians(-20.0f);
    const float pitch = glm::radians(42.0f);
    // Unit vector from the target to the camera, about (-0.25, 0.67, -0.70), which puts the camera
    // near (-20, 54, -55).
    const Vec3 back(std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch));
    camera.position = target + back * 80.0f;
    // Needs the position set first, as it is given only the target.
    camera.LookAt(target);
    // In an orthographic view this sets the scale; the distance of 80 does not change the size of
    // things.
    camera.orthographicSize = 20.0f;
}

}  // namespace

// Only adds to the scene, so a second call on the same scene would place everything twice.
void PreviewScene::Build(Scene& scene) {
    Ground(scene);
    Hall(scene);
    ProductionLine(scene);
    Stations(scene);
    Parking(scene);
    FrameCamera(scene.camera());
    HudBuilder(scene, UiLayoutReader::Load(DataPath("ui/hud.json"))).Build();
}

}  // namespace tw
