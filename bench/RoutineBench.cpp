/*
 * Times a scene frame with 100,000 waiting routines against an empty frame, so the difference is
 * what the waiting costs.
 */
#include <benchmark/benchmark.h>

#include "platform/scene/Scene.h"

namespace tw {
namespace {

class Sleeper : public Component {
public:
    // The wait needs 60 million steps of 1/60 s to come due.
    Routine Sleep() { co_await Wait(1e6f); }
};

// A frame in which none of 100,000 waiting routines is due.
void BM_FrameWith100kWaitingRoutines(benchmark::State& state) {
    Scene scene;
    auto& sleeper = scene.CreateObject("sleeper").AddComponent<Sleeper>();
    for (int i = 0; i < 100000; ++i) sleeper.StartRoutine(sleeper.Sleep());
    for (auto _ : state) scene.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith100kWaitingRoutines);

void BM_EmptyFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.Step(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
}  // namespace tw
