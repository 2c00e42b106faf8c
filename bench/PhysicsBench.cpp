#include <benchmark/benchmark.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWidth = 160.0f;  // 40 x 25 volumes, 4 m apart
constexpr float kDepth = 100.0f;

// Counts who is inside, as a booth or a stand does.
class Occupancy : public Component {
public:
    int inside = 0;
    void OnTriggerEnter(Collider&) override { ++inside; }
    void OnTriggerExit(Collider&) override { --inside; }
};

// Walks straight at a fixed speed, turning back at the edges of the hall.
class Walker : public Component {
public:
    Vec3 velocity{0.0f};
    void Update() override { Walk(transform(), velocity, scene().time().deltaTime); }
    static void Walk(Transform& t, Vec3& velocity, float dt) {
        Vec3 p = t.localPosition() + velocity * dt;
        if (p.x < 0.0f || p.x > kWidth) velocity.x = -velocity.x;
        if (p.z < 0.0f || p.z > kDepth) velocity.z = -velocity.z;
        t.SetLocalPosition(p);
    }
};

// 1,000 static trigger volumes (every other one turned 45 degrees) and 1,000
// walkers with small solid spheres crossing them.
void BuildHall(Scene& scene) {
    for (int i = 0; i < 1000; ++i) {
        GameObject& volume = scene.CreateObject("volume");
        volume.transform().SetLocalPosition(Vec3(2.0f + 4.0f * static_cast<float>(i % 40), 1.0f,
                                                 2.0f + 4.0f * static_cast<float>(i / 40)));
        if (i % 2 == 1) volume.transform().SetLocalRotation(EulerDegrees(Vec3(0, 45, 0)));
        auto& box = volume.AddComponent<BoxCollider>();
        box.size = Vec3(2.0f);
        box.isTrigger = true;
        volume.AddComponent<Occupancy>();
    }
    Random& random = scene.random();
    for (int i = 0; i < 1000; ++i) {
        GameObject& walker = scene.CreateObject("walker");
        walker.transform().SetLocalPosition(
            Vec3(random.Range(0.0f, kWidth), 0.5f, random.Range(0.0f, kDepth)));
        walker.AddComponent<SphereCollider>().radius = 0.3f;
        const float heading = random.Range(0.0f, 6.2831853f);
        walker.AddComponent<Walker>().velocity =
            1.5f * Vec3(std::cos(heading), 0, std::sin(heading));
        walker.AddComponent<Occupancy>();
    }
    for (int i = 0; i < 120; ++i) scene.Step(kFrame);  // contacts and buffers settle
}

// One whole frame: walkers' updates, then the physics step.
void BM_PhysicsFrame_1000Walkers_1000Triggers(benchmark::State& state) {
    Scene scene;
    BuildHall(scene);
    for (auto _ : state) scene.Step(kFrame);
}
BENCHMARK(BM_PhysicsFrame_1000Walkers_1000Triggers);

// The physics step alone, the walkers moved by hand.
void BM_PhysicsStep_1000Walkers_1000Triggers(benchmark::State& state) {
    Scene scene;
    BuildHall(scene);
    std::vector<Walker*> walkers;
    scene.ForEachObject([&](GameObject& o) {
        if (Walker* w = o.GetComponent<Walker>()) walkers.push_back(w);
    });
    for (auto _ : state) {
        for (Walker* w : walkers) Walker::Walk(w->transform(), w->velocity, kFrame);
        scene.physics().Step();
    }
}
BENCHMARK(BM_PhysicsStep_1000Walkers_1000Triggers);

}  // namespace
}  // namespace tw
