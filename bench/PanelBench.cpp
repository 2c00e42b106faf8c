// The window manager's side of a panel: opening the producer panel (its
// SetPanel, the view group, the slide's tweens) and the interface laid out
// again for the next frame; the open panel's button refresh; and a whole frame of MainScene with and without
// a full-screen panel shown.
#include <benchmark/benchmark.h>

#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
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

class StartedGame {
public:
    StartedGame() : previous_(Services::Get()) {
        Services::Get() = Services{};
        Services::Get().store = &store_;
        Services::Get().clock = &clock_;
        MainSceneBuilder::FromData(DataDir()).Build(scene);
        for (int frame = 0; frame < 120; ++frame) scene.Step(kFrame);
    }
    ~StartedGame() {
        scene.TearDown();
        Services::Get() = previous_;
    }
    UI_Windows& windows() { return *UI_Windows::Instance(); }

    Scene scene{SceneSettings{"MainScene", 1}};

private:
    Services previous_;
    MemorySaveStore store_;
    ManualClock clock_{1767225600};
};

void BM_ProducerPanelOpen(benchmark::State& state) {
    StartedGame game;
    for (auto _ : state) {
        game.windows().Panel_Producer_Open(0);
        benchmark::DoNotOptimize(game.scene.ui().Nodes().data());
        state.PauseTiming();
        game.windows().Panel_Producer_Close();
        for (int frame = 0; frame < 40; ++frame) game.scene.Step(kFrame);  // slid out, hidden
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProducerPanelOpen);

// The refresh the open panel runs every 0.5 s: its three purchase cards and the arrows.
void BM_ProducerPanelRefresh(benchmark::State& state) {
    StartedGame game;
    game.windows().Panel_Producer_Open(0);
    UI_Panel_Producer& panel = *UI_Panel_Producer::Instance();
    for (auto _ : state) {
        panel.ButtonsActive();
        benchmark::DoNotOptimize(game.scene.ui().Nodes().data());
    }
}
BENCHMARK(BM_ProducerPanelRefresh);

void BM_MainSceneFrame(benchmark::State& state) {
    StartedGame game;
    if (state.range(0) == 1) game.windows().Panel_Producer_Open(0);
    for (auto _ : state) game.scene.Step(kFrame);
}
BENCHMARK(BM_MainSceneFrame)->ArgName("panelShown")->Arg(0)->Arg(1);

}  // namespace
}  // namespace tw
