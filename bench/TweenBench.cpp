#include <benchmark/benchmark.h>

#include "platform/scene/Scene.h"
#include "platform/tween/TweenService.h"

namespace tw {
namespace {

// A frame of 1,000 objects each with a position tween running.
void BM_FrameWith1kMoveTweens(benchmark::State& state) {
    Scene scene;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 1000; ++i) {
        scene.tweens().MoveTo(scene.CreateObject("o"), Vec3(1.0f), 1e6f);  // never ends
    }
    for (auto _ : state) scene.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith1kMoveTweens);

// A tween renewed every frame on the same value, as a bobbing mark does.
void BM_RenewedTweenEveryFrame(benchmark::State& state) {
    Scene scene;
    GameObject& mark = scene.CreateObject("mark");
    for (auto _ : state) {
        scene.tweens().MoveLocalTo(mark, Vec3(0.0f, 57.0f, 0.0f), 0.6f);
        scene.Step(1.0f / 60.0f);
    }
    state.counters["live"] = static_cast<double>(scene.tweens().ActiveCount());
}
BENCHMARK(BM_RenewedTweenEveryFrame);

}  // namespace
}  // namespace tw
