/*
 * Runs the same small world twice from one seed and once from another, and compares hashes of the
 * end states. RunAndHash bakes a navigation surface, adds trigger boxes and 20 walkers, steps the
 * scene, then hashes positions and crossing counts. The walkers draw from the scene's shared
 * random source, so the order in which their routines resume decides who gets which number, and a
 * change in that order can reach the hash.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

// Wanders between random points, pausing a random while at each; counts the
// volumes it walks through. Exercises random draws, routines, agents and triggers.
class Wanderer : public Component {
public:
    int crossings = 0;
    void Start() override { StartRoutine(Wander()); }
    void OnTriggerEnter(Collider&) override { ++crossings; }

private:
    Routine Wander() {
        // Dereferenced unchecked and kept across the waits, so a NavAgent must sit on the same
        // object; RunAndHash adds it before the Wanderer.
        NavAgent& agent = *gameObject().GetComponent<NavAgent>();
        for (;;) {
            agent.SetDestination(Vec3(scene().random().Range(-9.0f, 9.0f), 0.0f,
                                      scene().random().Range(-9.0f, 9.0f)));
            while (agent.HasPath()) co_await Wait(0.1f);
            // Even a draw of 0 waits for a later frame, so the loop cannot spin within one frame
            // when the agent has no path.
            co_await Wait(scene().random().Range(0.0f, 1.0f));
        }
    }
};

std::uint64_t RunAndHash(std::uint64_t seed) {
    Scene scene({"determinism", seed});
    NavSettings settings;
    settings.boundsMin = Vec2(-10.0f);
    settings.boundsMax = Vec2(10.0f);
    scene.navSurface().Configure(settings);
    scene.navSurface().AddObstacle({Vec3(0.0f), Vec3(2.0f, 1.0f, 2.0f), 30.0f});
    scene.navSurface().Bake();
    for (int i = 0; i < 6; ++i) {
        GameObject& zone = scene.CreateObject("zone");
        zone.transform().SetLocalPosition(Vec3(-7.5f + 3.0f * static_cast<float>(i), 0.5f, 5.0f));
        auto& box = zone.AddComponent<BoxCollider>();
        box.size = Vec3(1.5f);
        box.isTrigger = true;
    }
    for (int i = 0; i < 20; ++i) {
        GameObject& walker = scene.CreateObject("walker");
        walker.AddComponent<SphereCollider>().radius = 0.3f;
        walker.AddComponent<NavAgent>().Warp(Vec3(-8.0f + 0.8f * static_cast<float>(i), 0, -8));
        walker.AddComponent<Wanderer>();
    }
    // 3600 frames, one minute of scene time, enough for small differences to spread through later
    // draws and paths.
    for (int frame = 0; frame < 60 * 60; ++frame) scene.Step(1.0f / 60.0f);

    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over positions and counters
    auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Works on raw bytes, so a difference in the last bit of a float changes the hash; the
        // order of mixing counts too.
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    scene.ForEachObject([&](GameObject& object) {
        const Vec3 p = object.transform().Position();
        mix(&p, sizeof p);
        if (auto* w = object.GetComponent<Wanderer>()) mix(&w->crossings, sizeof w->crossings);
    });
    return hash;
}

TEST(Determinism, SameSeedSameRunOtherSeedOtherRun) {
    const std::uint64_t first = RunAndHash(7);
    EXPECT_EQ(first, RunAndHash(7));
    // Guards the check above: a run that ignored its seed would pass that one.
    EXPECT_NE(first, RunAndHash(8));
}

}  // namespace
}  // namespace tw
