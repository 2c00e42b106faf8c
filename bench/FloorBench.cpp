// One frame of the full factory floor: nine producers with four lines each at
// high levels, every booth and rest area open, the parking lot at level 20
// (120 places) with its booth at level 50, 300 extra workers on their shifts
// besides those the cars bring, and the bodies on the belts. The scene is
// warmed up first, so the frames measured are those of a hall in full swing.
// BM_FullLotFrame: the same with only the workers the cars bring, once the
// lot has filled and cars come and go.
#include <benchmark/benchmark.h>

#include "factory/F_Worker.h"
#include "parking/Parking_Controller.h"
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
    FullHall(int workers, int warmUpSeconds) : previous_(Services::Get()) {
        Services::Get() = Services{};
        Services::Get().store = &store_;
        Services::Get().clock = &clock_;
        MainSceneBuilder::FromData(DataDir()).Build(scene);
        scene.Step(kFrame);
        FullFactoryPreset::Apply();
        scene.CreateObject("Supply").AddComponent<WorkerSupply>().target = workers;
        for (int frame = 0; frame < warmUpSeconds * 60; ++frame) scene.Step(kFrame);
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

// 240 s: long enough for every worker to arrive and the belts to fill.
void BM_FullHallFrame(benchmark::State& state) {
    FullHall hall(static_cast<int>(state.range(0)), 240);
    for (auto _ : state) hall.scene.Step(kFrame);
    state.counters["workers"] = static_cast<double>(hall.scene.FindWithTag("worker").size());
    state.counters["moving"] = hall.Moving();
    state.counters["objects"] = static_cast<double>(hall.scene.ObjectCount());
}
BENCHMARK(BM_FullHallFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

// The lot takes about 300 s to fill.
void BM_FullLotFrame(benchmark::State& state) {
    FullHall hall(0, 420);
    for (auto _ : state) hall.scene.Step(kFrame);
    state.counters["taken"] = Parking_Controller::Instance()->TakenPlaces();
    state.counters["cars"] = static_cast<double>(hall.scene.FindWithTag("car_worker").size());
    state.counters["workers"] = static_cast<double>(hall.scene.FindWithTag("worker").size());
}
BENCHMARK(BM_FullLotFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
