/*
 * Times one scene step for a crowd of agents crossing a grid of static trigger volumes. BusyFloor
 * bakes the floor, adds the volumes and agents, hands out destinations and warms the scene up. The
 * timed loop then only steps; agents left without a path get a new destination while the timer is
 * paused, so the crowd keeps walking.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts who is inside, as a booth or a stand does.
class Occupancy : public Component {
public:
    int inside = 0;
    void OnTriggerEnter(Collider&) override { ++inside; }
    void OnTriggerExit(Collider&) override { --inside; }
};

// The engine's share of a busy factory frame: 1,000 navigation agents with
// colliders walking across a 120 × 80 m floor that holds 1,000 trigger volumes.
struct BusyFloor {
    Scene scene;
    std::vector<NavAgent*> agents;

    BusyFloor() {
        NavSettings settings;
        settings.boundsMin = Vec2(0.0f);
        settings.boundsMax = Vec2(120.0f, 80.0f);
        scene.navSurface().Configure(settings);
        scene.navSurface().Bake();
        // 25 rows of 40, 3 m apart. Volume 41 is in column 1 of row 1, at x 4.5, z 5; the last is
        // at x 118.5, z 74, still inside the 120 × 80 bounds.
        for (int i = 0; i < 1000; ++i) {
            GameObject& volume = scene.CreateObject("volume");
            volume.transform().SetLocalPosition(Vec3(1.5f + 3.0f * static_cast<float>(i % 40), 1.0f,
                                                     2.0f + 3.0f * static_cast<float>(i / 40)));
            auto& box = volume.AddComponent<BoxCollider>();
            box.size = Vec3(1.2f, 2.0f, 1.2f);
            box.isTrigger = true;
            box.isStatic = true;
            volume.AddComponent<Occupancy>();
        }
        for (int i = 0; i < 1000; ++i) {
            GameObject& walker = scene.CreateObject("walker");
            walker.SetTag("worker");
            walker.AddComponent<SphereCollider>().radius = 0.3f;
            NavAgent& agent = walker.AddComponent<NavAgent>();
            agent.speed = 1.4f;
            agent.Warp(RandomPoint());
            agents.push_back(&agent);
        }
        Retarget();
        // Two seconds of walking, at most 2.8 m at 1.4 m/s. Agents that arrive meanwhile get no
        // new destination until the benchmark loop first calls Retarget.
        for (int i = 0; i < 120; ++i) scene.Step(kFrame);
    }
    // Keeps 1 m inside the bounds. This floor is given no obstacles, so the point is not tested
    // for being walkable.
    Vec3 RandomPoint() {
        return Vec3(scene.random().Range(1.0f, 119.0f), 0.0f, scene.random().Range(1.0f, 79.0f));
    }
    void Retarget() {
        for (NavAgent* agent : agents) {
            if (!agent->HasPath()) agent->SetDestination(RandomPoint());
        }
    }
};

void BM_EngineFrame_1000Agents_1000Triggers(benchmark::State& state) {
    BusyFloor floor;
    for (auto _ : state) {
        floor.scene.Step(kFrame);
        state.PauseTiming();
        floor.Retarget();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EngineFrame_1000Agents_1000Triggers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
