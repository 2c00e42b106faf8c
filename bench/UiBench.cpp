#include <benchmark/benchmark.h>

#include <vector>

#include "GameSizedInterface.h"

namespace tw {
namespace {

void BM_UiHitTest2000(benchmark::State& state) {
    GameSizedInterface ui;
    std::vector<GameObject*> hits;
    std::size_t k = 0;
    for (auto _ : state) {
        ui.scene.ui().HitTest(ui.points[k++ % ui.points.size()], hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["elements"] = static_cast<double>(ui.scene.ui().Nodes().size());
}
BENCHMARK(BM_UiHitTest2000);

void BM_UiIsPointerOverUi2000(benchmark::State& state) {
    GameSizedInterface ui;
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui.scene.ui().IsPointerOverUi(ui.points[k++ % ui.points.size()]));
    }
}
BENCHMARK(BM_UiIsPointerOverUi2000);

// A tween moved one rect: the whole layout is recomputed.
void BM_UiRelayout2000(benchmark::State& state) {
    GameSizedInterface ui;
    float x = 0;
    for (auto _ : state) {
        ui.rect->SetAnchoredPosition(Vec2(x += 1, 0));
        benchmark::DoNotOptimize(ui.scene.ui().Nodes().data());
    }
}
BENCHMARK(BM_UiRelayout2000);

// An element was re-ordered among its siblings: the tree is collected again, then laid out.
void BM_UiRebuild2000(benchmark::State& state) {
    GameSizedInterface ui;
    for (auto _ : state) {
        ui.rect->transform().SetSiblingIndex(0);
        benchmark::DoNotOptimize(ui.scene.ui().Nodes().data());
    }
}
BENCHMARK(BM_UiRebuild2000);

}  // namespace
}  // namespace tw
