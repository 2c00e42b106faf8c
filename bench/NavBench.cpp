/*
 * Times navigation at three levels: a moving crowd with and without its replanning, single path
 * searches, and the building of the surface itself. The benchmarks share BuildFloor, which must
 * run before points are drawn or agents placed, because RandomFloorPoint asks the baked surface
 * what is walkable. Layouts and destinations come from seedable random generators.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kAgents = 1000;

// A 60 × 60 m floor with 36 machines of 1 to 6 m a side, some turned.
void BuildFloor(NavSurface& surface, Random& random) {
    surface.Configure(NavSettings{});
    for (int i = 0; i < 36; ++i) {
        // A centre at most 26 m out plus a half side of at most 3 m keeps an unturned machine
        // within 29 m of the origin on both axes.
        const Vec3 centre(random.Range(-26.0f, 26.0f), 0.0f, random.Range(-26.0f, 26.0f));
        const Vec3 half(random.Range(0.5f, 3.0f), 1.0f, random.Range(0.5f, 3.0f));
        surface.AddObstacle(
            {centre, half, random.Range(0, 4) == 0 ? random.Range(0.0f, 90.0f) : 0.0f});
    }
    surface.Bake();
}

Vec3 RandomFloorPoint(Scene& scene) {
    // Draws until a point misses the obstacles, so it would not return on a surface with nothing
    // walkable.
    while (true) {
        const Vec3 p(scene.random().Range(-29.0f, 29.0f), 0.0f,
                     scene.random().Range(-29.0f, 29.0f));
        if (scene.navSurface().IsWalkable(p)) return p;
    }
}

// Agents on a baked floor, each sent to a random walkable point. Retarget skips agents still on
// their way and counts the destinations it gives in paths, including those given during
// construction.
struct Crowd {
    Scene scene;
    std::vector<NavAgent*> agents;
    long paths = 0;

    Crowd() {
        BuildFloor(scene.navSurface(), scene.random());
        for (int i = 0; i < kAgents; ++i) {
            NavAgent& agent = scene.CreateObject("walker").AddComponent<NavAgent>();
            agent.speed = 2.0f;
            agent.Warp(RandomFloorPoint(scene));
            agents.push_back(&agent);
        }
        Retarget();
    }
    void Retarget() {
        for (NavAgent* agent : agents) {
            if (agent->HasPath()) continue;
            agent->SetDestination(RandomFloorPoint(scene));
            ++paths;
        }
    }
};

// Moving 1,000 agents, one frame per iteration; re-targeting is not timed.
void BM_Nav1000AgentsMove(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        crowd.scene.Step(kDt);
        state.PauseTiming();
        crowd.Retarget();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Nav1000AgentsMove)->Unit(benchmark::kMicrosecond);

// The same with the path searches of arriving agents inside the frame.
void BM_Nav1000AgentsMoveAndReplan(benchmark::State& state) {
    Crowd crowd;
    // Leaves the destinations handed out by the constructor out of the average.
    const long before = crowd.paths;
    for (auto _ : state) {
        crowd.scene.Step(kDt);
        crowd.Retarget();
    }
    // With 300 new destinations over 600 frames this reports 0.5. The lower bound of 1 prevents a
    // division by zero.
    state.counters["paths/frame"] =
        double(crowd.paths - before) / double(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_Nav1000AgentsMoveAndReplan)->Unit(benchmark::kMicrosecond);

void BM_NavFindPathAcross(benchmark::State& state) {
    Scene scene;
    BuildFloor(scene.navSurface(), scene.random());
    std::vector<Vec3> path;
    for (auto _ : state) {
        // Corner to corner, about 82 m in a straight line.
        scene.navSurface().FindPath(Vec3(-29, 0, -29), Vec3(29, 0, 29), path);
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["corners"] = double(path.size());
}
BENCHMARK(BM_NavFindPathAcross)->Unit(benchmark::kMicrosecond);

void BM_NavFindPathRandom(benchmark::State& state) {
    Scene scene;
    BuildFloor(scene.navSurface(), scene.random());
    std::vector<Vec3> ends;
    // The ends are drawn before the loop, so the search for walkable points is not timed.
    for (int i = 0; i < 512; ++i) ends.push_back(RandomFloorPoint(scene));
    std::vector<Vec3> path;
    std::size_t i = 0;
    for (auto _ : state) {
        scene.navSurface().FindPath(ends[i], ends[i + 1], path);
        benchmark::DoNotOptimize(path.data());
        // Takes the points in 256 pairs: i runs 0, 2, up to 510, then wraps to 0. The count must
        // stay even, or i + 1 could run past the end.
        i = (i + 2) % ends.size();
    }
}
BENCHMARK(BM_NavFindPathRandom)->Unit(benchmark::kMicrosecond);

void BM_NavBake(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        // A fresh generator with the same seed gives each iteration the same machines; one kept
        // across iterations would bake a different floor every time. Drawing and adding the
        // obstacles is timed along with the bake.
        Random random(1);
        BuildFloor(scene.navSurface(), random);
    }
}
BENCHMARK(BM_NavBake)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
