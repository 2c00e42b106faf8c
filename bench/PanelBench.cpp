// The window manager's side of a panel: opening the producer panel (its
// SetPanel, the view group, the slide's tweens) and the interface laid out
// again for the next frame; the open panel's button refresh; and a whole frame of MainScene with
// and without a full-screen panel shown.
#include <benchmark/benchmark.h>

#include "StartedGame.h"
#include "platform/ui/UiCanvas.h"
#include "ui/UI_Panel_Producer.h"

namespace tw {
namespace {

constexpr float kFrame = StartedGame::kFrame;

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
