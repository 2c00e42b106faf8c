// One frame of the game with the parking lot full: the full factory, the lot
// at level 20 (120 places, 72 of them in the ground rows) with its entry booth
// at level 50, and only the workers the cars bring. Warmed up until the lot
// has filled and cars come and go.
#include <benchmark/benchmark.h>

#include "parking/Parking_Controller.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/Services.h"
#include "scenes/FullFactoryPreset.h"
#include "scenes/MainSceneBuilder.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class FullLot {
public:
    FullLot() : previous_(Services::Get()) {
        Services::Get() = Services{};
        Services::Get().store = &store_;
        Services::Get().clock = &clock_;
        MainSceneBuilder::FromData(DataDir()).Build(scene);
        scene.Step(kFrame);
        FullFactoryPreset::Apply();
        for (int frame = 0; frame < 420 * 60; ++frame) scene.Step(kFrame);
    }
    ~FullLot() {
        scene.TearDown();
        Services::Get() = previous_;
    }

    Scene scene{SceneSettings{"MainScene", 1}};

private:
    Services previous_;
    MemorySaveStore store_;
    ManualClock clock_{1767225600};
};

void BM_FullLotFrame(benchmark::State& state) {
    FullLot lot;
    for (auto _ : state) lot.scene.Step(kFrame);
    const Parking_Controller& parking = *Parking_Controller::Instance();
    state.counters["taken"] = parking.TakenPlaces();
    state.counters["cars"] = static_cast<double>(lot.scene.FindWithTag("car_worker").size());
    state.counters["workers"] = static_cast<double>(lot.scene.FindWithTag("worker").size());
}
BENCHMARK(BM_FullLotFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
