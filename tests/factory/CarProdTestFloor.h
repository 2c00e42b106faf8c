/*
 * Lets factory pieces run together in a scene that moves only when a test steps it, at 60 frames a
 * second. The scene owns every object; the builders hand back references into it, and the
 * constructor has filled the producer list before a test body starts. A test usually builds belts
 * or stands, adds bodies, then advances time with Frame, Run or RunUntil and looks at the
 * components. Layout and ClipsOf read the game's data files and are static, so tests without the
 * fixture can use them too.
 */
#pragma once
// The car-body tests' floor: the database with the shipped economy and nine
// producers that are plain data (disabled; producer p is worth kValue[p] a
// body), bodies made as the spawner makes them with the hall's collider, and
// builders for belts, presses and stands with their trigger volumes as the
// hall has them.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "factory/AnimatedStand.h"
#include "factory/CarProd_Controller.h"
#include "factory/CarProd_Spawner.h"
#include "factory/Conveyor_Controller.h"
#include "factory/F_Producer.h"
#include "factory/StandController.h"
#include "factory/Stand_P0_Controller.h"
#include "factory/Stand_P2_Controller.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipSet.h"
#include "platform/core/Paths.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneLayoutReader.h"
#include "scenes/ScenePieces.h"
#include "scenes/StandWiring.h"
#include "state/DataBase.h"

namespace tw {

class CarProdFloor : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Each value is a different power of ten, so a body's total tells which producers paid into
    // it: 11 can only be producers 0 and 1, once each.
    static constexpr std::array<double, 9> kValue = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

    CarProdFloor() {
        for (int p = 0; p < 9; ++p) {
            F_Producer& producer = scene.CreateObject("Producer").AddComponent<F_Producer>();
            producer.SetEnabled(false);
            producer.idx = p;
            producer.totalCarValue = kValue[static_cast<std::size_t>(p)];
            // Both lists are filled in the same order, so position p is producer p in each of
            // them.
            producers.push_back(&producer);
            db.producers.emplace_back(producer);
        }
    }

    static Template BodyTemplate() {
        return [](GameObject& root) {
            CarProd_Spawner::BuildBody(root);
            SphereCollider& collider = root.AddComponent<SphereCollider>();
            collider.radius = Layout().templates.bodyColliderRadius;
            collider.center = Layout().templates.bodyColliderCentre;
        };
    }

    // What a test hands a contact handler it calls itself.
    static Collider& ContactOf(GameObject& body) { return *body.GetComponent<Collider>(); }

    // Level and line are set after the template has run. The state is left as the template made
    // it, so a test that needs a moving or held body sets that itself.
    CarProd_Controller& Body(Vec3 at, int lvl = 0, int startIdx = 0) {
        GameObject& object = scene.Instantiate(BodyTemplate(), "CarProd", at);
        CarProd_Controller& body = *object.GetComponent<CarProd_Controller>();
        body.lvl = lvl;
        body.startIdx = startIdx;
        return body;
    }

    GameObject& Point(const char* name, Vec3 local, GameObject* parent = nullptr) {
        GameObject& point = scene.CreateObject(name, parent);
        point.transform().SetLocalPosition(local);
        return point;
    }

    // Read once, on the first call, and then shared by every test in the program, which is why it
    // is handed out const.
    static const SceneLayout& Layout() {
        static const SceneLayout layout = SceneLayoutReader::Load(DataPath("scene"));
        return layout;
    }

    // A belt along x at height 0.6 whose volume covers it end to end.
    Conveyor_Controller& Belt(float fromX, float toX, GameObject* parent = nullptr) {
        // Belt(0, 6) is centred at x 3 with a half length of 3.1, so its volume reaches 0.1 past
        // each end. A fromX greater than toX gives a belt running toward -x, hence the abs. Start
        // and End are set in world space, so the belt's own offset does not shift them. The
        // controller is added last, when its points and volume exist.
        GameObject& belt = scene.CreateObject("Belt", parent);
        belt.transform().SetPosition(Vec3((fromX + toX) * 0.5f, 0.6f, 0.0f));
        Point("Start", Vec3(0.0f), &belt).transform().SetPosition(Vec3(fromX, 0.6f, 0.0f));
        Point("End", Vec3(0.0f), &belt).transform().SetPosition(Vec3(toX, 0.6f, 0.0f));
        Volume(belt, Vec3(std::abs(toX - fromX) * 0.5f + 0.1f, 0.3f, 0.3f));
        return belt.AddComponent<Conveyor_Controller>();
    }

    // The press of `line` at `at` with the hall's points (bodies travel along
    // its -x) and a spawner 3 m upstream.
    Stand_P0_Controller& Press(int line, Vec3 at) {
        GameObject& object = scene.CreateObject("Stand_P0");
        object.transform().SetLocalPosition(at);
        const SceneLayout::Press& data = Layout().stands.press;
        const std::pair<const char*, Vec3> points[] = {
            {"Press", data.press_pos_0},
            {"PressFront", data.press_front_pos_0},
            {"PressBack", data.press_back_pos_0},
            {"pos_0", data.pos_0},
            {"pos_1", data.pos_1},
            {"press_pos_0", data.press_pos_0},
            {"press_pos_1", data.press_pos_1},
            {"press_front_pos_0", data.press_front_pos_0},
            {"press_front_pos_1", data.press_front_pos_1},
            {"press_back_pos_0", data.press_back_pos_0},
            {"press_back_pos_1", data.press_back_pos_1}};
        // The three moving pieces start at the same places as their own "_0" points.
        for (const auto& [name, local] : points) Point(name, local, &object);
        object.AddComponent<StandController>();
        GameObject& spawnerObject = Point("Spawner", Vec3(3.0f, 0.0f, 0.0f), &object);
        CarProd_Spawner& spawner = spawnerObject.AddComponent<CarProd_Spawner>();
        spawner.inst_transform = Point("inst_transform", data.spawnerInst, &spawnerObject);
        spawner.carProd_template = BodyTemplate();
        // The press controller returned below is not added by this function; it comes from the
        // wiring, which is run once the points, the StandController and the spawner are in place.
        StandWiring::Press(object, line, Layout(), spawner);
        Volume(object, Layout().stands.press.triggerHalfExtents, Layout().stands.triggerCentre);
        return *object.GetComponent<Stand_P0_Controller>();
    }

    // A stand of kind 1..8 at `at`, built as the hall builds it, with the shipped clips.
    AnimatedStand& KindStand(int kind, int line, Vec3 at) {
        GameObject& stand = scene.CreateObject("Stand_P" + std::to_string(kind));
        stand.transform().SetLocalPosition(at);
        stand.AddComponent<StandController>();
        // A parent is looked up among the parts already made and used without a check, so the
        // layout has to list a parent before its children.
        for (const SceneLayout::StandPart& part :
             Layout().stands.parts[static_cast<std::size_t>(kind)]) {
            Transform* parent =
                part.parent.empty() ? &stand.transform() : stand.transform().Find(part.parent);
            ScenePieces::LocalPoint(scene, part.name, part.position, parent->gameObject());
        }
        StandWiring::Animated(stand, kind, line, ClipsOf(kind));
        // A stand with this component has a second animator for its machine, which needs clips of
        // its own; without them it would have nothing to play.
        if (auto* frames = stand.GetComponent<Stand_P2_Controller>())
            frames->animator_machine->SetClips(ClipsOf(2));
        Volume(stand, Layout().stands.triggerHalfExtents, Layout().stands.triggerCentre);
        return *stand.GetComponent<AnimatedStand>();
    }

    static std::shared_ptr<const ClipSet> ClipsOf(int kind) {
        return ClipSet::Load(DataPath("anim/stand_p" + std::to_string(kind) + ".json"));
    }

    // Takes half extents, while the collider wants the full size: a half height of 0.3 makes a box
    // 0.6 high.
    static void Volume(GameObject& owner, Vec3 halfExtents, Vec3 centre = Vec3(0.0f)) {
        BoxCollider& box = owner.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = halfExtents * 2.0f;
        box.center = centre;
    }

    void Frame() { scene.Step(kFrame); }
    // Runs whole frames and rounds up: 0.04 s is 2.4 frames, so three are run. The small slack
    // keeps rounding in the summed time from adding a frame when the span is an exact number of
    // them, as 0.5 s is 30.
    void Run(float seconds) {
        const double until = scene.time().time + seconds - 1e-6;
        while (scene.time().time < until) Frame();
    }
    // Steps until `done` holds (true) or `seconds` have passed (false).
    template <class Pred>
    bool RunUntil(Pred done, float seconds) {
        // The condition is tested before the first frame and again after the last, so one that
        // already holds costs no time, and one met by the final frame still counts.
        const double until = scene.time().time + seconds;
        while (!done()) {
            if (scene.time().time >= until) return false;
            Frame();
        }
        return true;
    }

    std::vector<CarProd_Controller*> Bodies() {
        std::vector<CarProd_Controller*> found;
        for (GameObject* object : scene.FindWithTag(CarProd_Controller::kTag))
            found.push_back(object->GetComponent<CarProd_Controller>());
        return found;
    }

    // Must stay declared above db, which is created inside it while the members are being
    // initialised.
    Scene scene{SceneSettings{"CarProdFloor", 11}};
    DataBase& db = scene.CreateObject("DataBase")
                       .AddComponent<DataBase>(EconomyTables::Load(DataPath("economy.json")));
    std::vector<F_Producer*> producers;
};

}  // namespace tw
