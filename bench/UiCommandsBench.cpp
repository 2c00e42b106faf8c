// What the interface commands pay to find things in MainScene with the
// producer panel open, the workers and cars of a running factory around:
// a shown button by its name (the players look up every button they press),
// a name shown nowhere (it is looked for in the whole scene to say why), and
// the names of the shown panels (a tap asks for them before and after).
#include <benchmark/benchmark.h>

#include <string>

#include "StartedGame.h"
#include "platform/core/Math.h"
#include "ui/UiCommands.h"

namespace tw {
namespace {

class OpenProducerPanel {
public:
    OpenProducerPanel() {
        game.Run(60 * 60);  // a minute: cars and workers in the hall
        game.windows().Panel_Producer_Open(0);
        game.Run(60);
    }
    StartedGame game;
    UiCommands commands{game.scene, StartedGame::kFrame};
};

void FindButton(benchmark::State& state, const char* name) {
    OpenProducerPanel open;
    Vec2 point;
    std::string why;
    for (auto _ : state)
        benchmark::DoNotOptimize(open.commands.ScreenPointOfButton(name, point, why));
    state.counters["objects"] = static_cast<double>(open.game.scene.ObjectCount());
}
BENCHMARK_CAPTURE(FindButton, shown, "panel_Producer/button_close");
BENCHMARK_CAPTURE(FindButton, nowhere, "button_nowhere");

void BM_ShownPanels(benchmark::State& state) {
    OpenProducerPanel open;
    for (auto _ : state) benchmark::DoNotOptimize(open.commands.ShownPanels());
}
BENCHMARK(BM_ShownPanels);

}  // namespace
}  // namespace tw
