// One frame of the full factory floor: nine producers with four lines each at
// high levels, every booth and rest area open, 300 workers on their shifts
// and the bodies on the belts. The scene is warmed up first, so the frames
// measured are those of a hall in full swing.
#include <benchmark/benchmark.h>

#include "factory/F_Worker.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/Services.h"
#include "scenes/FullFactoryPreset.h"
#include "scenes/MainSceneBuilder.h"
#include "scenes/WorkerSupply.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class FullHall {
public:
    explicit FullHall(int workers) : previous_(Services::Get()) {
        Services::Get() = Services{};
        Services::Get().store = &store_;
        Services::Get().clock = &clock_;
        MainSceneBuilder::FromData(DataDir()).Build(scene);
        scene.Step(kFrame);
        FullFactoryPreset::Apply();
        scene.CreateObject("Supply").AddComponent<WorkerSupply>().target = workers;
        // Long enough for every worker to arrive and the belts to fill.
        for (int frame = 0; frame < 240 * 60; ++frame) scene.Step(kFrame);
    }
    ~FullHall() {
        scene.TearDown();
        Services::Get() = previous_;
    }

    int Moving() const {
        int moving = 0;
        for (const GameObject* object : scene.FindWithTag("worker")) {
            const F_Worker* worker = object->GetComponent<F_Worker>();
            if (worker != nullptr && !worker->IsStopped()) ++moving;
        }
        return moving;
    }

    Scene scene{SceneSettings{"MainScene", 1}};

private:
    Services previous_;
    MemorySaveStore store_;
    ManualClock clock_{1767225600};
};

void BM_FullHallFrame(benchmark::State& state) {
    FullHall hall(static_cast<int>(state.range(0)));
    for (auto _ : state) hall.scene.Step(kFrame);
    state.counters["workers"] = static_cast<double>(hall.scene.FindWithTag("worker").size());
    state.counters["moving"] = hall.Moving();
    state.counters["objects"] = static_cast<double>(hall.scene.ObjectCount());
}
BENCHMARK(BM_FullHallFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
