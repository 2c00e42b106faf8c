// The quests' share of a frame: the progress check that runs every 5 s (the
// three cards re-measured and their titles translated again) and the
// exclamation mark's bobbing, which runs every frame while a quest is
// claimable. Items are frames: 300 frames of 1/60 s hold one check.
#include <benchmark/benchmark.h>

#include "StartedGame.h"
#include "platform/services/Localization.h"
#include "scenes/FullFactoryPreset.h"
#include "ui/UI_Panel_Quests.h"

namespace tw {
namespace {

constexpr int kFramesPerCheck = 300;

// `state.range(0)`: 1 for the full factory, whose cards are complete, so
// the mark bobs; 0 for a new game.
void BM_QuestsWorkPerFrame(benchmark::State& state) {
    Localization localization;
    StartedGame game;
    Services::Get().localization = &localization;
    if (state.range(0) == 1) {
        FullFactoryPreset::Apply();
        game.Run(kFramesPerCheck + 60);
    }
    UI_Panel_Quests& quests = *UI_Panel_Quests::Instance();
    quests.UpdateActiveQuests();
    quests.ShowQuestCompletionBadge();  // as when a panel closes: the mark starts bobbing
    for (auto _ : state) {
        quests.UpdateActiveQuests();
        for (int frame = 0; frame < kFramesPerCheck; ++frame) quests.Update();
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerCheck);
    state.counters["markBobbing"] = quests.animActive ? 1 : 0;
    Services::Get().localization = nullptr;
}
BENCHMARK(BM_QuestsWorkPerFrame)->ArgName("fullFactory")->Arg(0)->Arg(1);

}  // namespace
}  // namespace tw
