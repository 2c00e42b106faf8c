#pragma once
// The parking lot of MainScene built from data/ around a small stand-in for
// the rest of the game: the database with the shipped economy, the worker
// transporter with its points and a worker template that collides, and
// optionally the save cycle over an in-memory store. The walking surface is
// left unbaked, so workers walk straight lines. A tutorial stand-in at a
// running step keeps the lot from starting arrivals by itself, so each test
// decides when cars come.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "factory/F_Transporter.h"
#include "factory/F_Worker.h"
#include "parking/F_Car.h"
#include "parking/Parking_Controller.h"
#include "parking/PathManager.h"
#include "platform/core/Paths.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/FixedSteps.h"
#include "platform/scene/Scene.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/Services.h"
#include "scenes/ParkingBuilder.h"
#include "scenes/ParkingLayoutReader.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {

class ParkingTestLot : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kTutorialRunning = 5;

    ParkingTestLot() : previous_(Services::Get()) {
        Services& services = Services::Get();
        services = Services{};
        services.store = &store;
        services.clock = &clock;
    }
    ~ParkingTestLot() override {
        scene.TearDown();
        Services::Get() = previous_;
    }

    static Template WorkerTemplate() {
        return [](GameObject& root) {
            root.SetTag("worker");
            root.scene().CreateObject("body", &root).look = "worker";
            SphereCollider& sphere = root.AddComponent<SphereCollider>();
            sphere.radius = 0.25f;
            sphere.center = Vec3(0.0f, 0.9f, 0.0f);
            root.AddComponent<NavAgent>();
            root.AddComponent<F_Worker>();
        };
    }

    void Build(bool withSaveCycle = false) {
        db = &scene.CreateObject("DataBase")
                  .AddComponent<DataBase>(EconomyTables::Load(DataPath("economy.json")));
        tutorial = &scene.CreateObject("Tutorial").AddComponent<UI_Panel_Tutorial>();
        tutorial->tutorialStep_start = kTutorialRunning;
        if (withSaveCycle) {
            scene.CreateObject("D_Con").AddComponent<D_Con>();
            scene.CreateObject("Save_Load").AddComponent<Save_Load>();
        }
        GameObject& root = scene.CreateObject("Transporter");
        transporter = &root.AddComponent<F_Transporter>();
        transporter->workerTemplate = WorkerTemplate();
        transporter->parkingStartPoint = &Point("parkingStartPoint", Vec3(13.0f, 0.0f, -5.5f));
        transporter->exitsPoint = &Point("exitsPoint", Vec3(13.0f, 0.0f, 6.0f));
        transporter->parking_ground_exit = &Point("parking_ground_exit", Vec3(23.0f, 0.0f, -4.0f));
        lot = &ParkingBuilder(scene, layout).Build();
    }

    GameObject& Point(const char* name, Vec3 at) {
        GameObject& point = scene.CreateObject(name);
        point.transform().SetPosition(at);
        return point;
    }

    void Run(float seconds) { fixed_steps::For(scene, seconds, kFrame); }

    // Steps until `done` holds (checked after each frame); false after `limit` s.
    bool RunUntil(const std::function<bool()>& done, float limit) {
        return fixed_steps::Until(scene, done, limit, kFrame);
    }

    std::vector<F_Car*> Cars() const {
        std::vector<F_Car*> cars;
        for (GameObject* object : scene.FindWithTag(F_Car::kTag)) {
            if (scene.IsAlive(object->id())) cars.push_back(object->GetComponent<F_Car>());
        }
        return cars;
    }

    std::vector<F_Worker*> Workers() const {
        std::vector<F_Worker*> workers;
        for (GameObject* object : scene.FindWithTag("worker")) {
            workers.push_back(object->GetComponent<F_Worker>());
        }
        return workers;
    }

    // One arrival attempt; the car it created, if any.
    F_Car* Arrival() {
        const std::size_t before = Cars().size();
        lot->CheckNearestFreeSpaceIDX();
        const std::vector<F_Car*> cars = Cars();
        return cars.size() > before ? cars.back() : nullptr;
    }

    void TakeAllPlaces(int rows) {
        for (int row = 0; row < rows; ++row) lot->free_spaces[row].fill(1);
    }

    // Walks a worker onto its car's door (or any spot) in the state it returns in.
    void Return(F_Worker& worker, Vec3 at) {
        worker.currentState = CurrentState::departured;
        if (NavAgent* agent = worker.agent.Get()) agent->ResetPath();
        worker.transform().SetPosition(at);
    }

    MemorySaveStore store;
    ManualClock clock{1767225600};
    Scene scene{SceneSettings{"ParkingTest", 5}};
    ParkingLayout layout = ParkingLayoutReader::Load(DataDir());
    DataBase* db = nullptr;
    UI_Panel_Tutorial* tutorial = nullptr;
    F_Transporter* transporter = nullptr;
    Parking_Controller* lot = nullptr;

private:
    Services previous_;
};

}  // namespace tw
