// BM_ProducerPanelOpen: the window manager opens producer 0's panel (its
// texts, sliders, icon and buttons filled, the slide started) and the
// interface is laid out again, as the frame after a tap does; then one
// refresh of its buttons.
// BM_MainSceneFrame: one frame of the whole game logic, no panel shown (0) and
// with the producer panel open (1); both run the same frames of the same
// seeded game, so the difference is what a shown full-screen panel costs.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "platform/services/Localization.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/Services.h"
#include "platform/ui/UiCanvas.h"
#include "scenes/MainSceneBuilder.h"
#include "ui/UI_Panel_Producer.h"
#include "ui/UI_Windows.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// MainScene with English texts and an in-memory save, run past its first second.
class BenchScene {
public:
    BenchScene() : previous_(Services::Get()) {
        SetLogSink([](std::string_view, std::string_view) {});
        Services::Get() = Services{};
        Services::Get().store = &store_;
        Services::Get().clock = &clock_;
        Services::Get().localization = &localization_;
        MainSceneBuilder::FromData(DataDir()).Build(scene);
        for (int frame = 0; frame < 90; ++frame) scene.Step(kFrame);
    }
    ~BenchScene() {
        scene.TearDown();
        Services::Get() = previous_;
        SetLogSink({});
    }
    UI_Windows& windows() { return *UI_Windows::Instance(); }

    Scene scene{SceneSettings{"MainScene", 11}};

private:
    Services previous_;
    MemorySaveStore store_;
    ManualClock clock_{1767225600};
    Localization localization_;
};

void BM_ProducerPanelOpen(benchmark::State& state) {
    BenchScene bench;
    UI_Panel_Producer& panel = *UI_Panel_Producer::Instance();
    for (auto _ : state) {
        bench.windows().Panel_Producer_Open(0);
        benchmark::DoNotOptimize(bench.scene.ui().Nodes().data());
        panel.ButtonsActive();
        // Closed, and slid out: the next opening finds no slide or hide pending.
        state.PauseTiming();
        bench.windows().Panel_Producer_Close();
        for (int frame = 0; frame < 40; ++frame) bench.scene.Step(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProducerPanelOpen)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_MainSceneFrame(benchmark::State& state) {
    BenchScene bench;
    if (state.range(0) == 1) bench.windows().Panel_Producer_Open(0);
    for (auto _ : state) bench.scene.Step(kFrame);
    state.counters["panel_shown"] = bench.windows().anyFullscreenPanelOpened ? 1 : 0;
}
// A fixed count, so both arguments step through the same minute of the game.
BENCHMARK(BM_MainSceneFrame)->Arg(0)->Arg(1)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
