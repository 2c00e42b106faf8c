// The tutorial's work per frame: during the start tutorial it follows the
// first worker on its way in (state.range(0) = 1); once that is over it
// checks every frame whether the office and prestige tutorials may start
// (0: the money is short of both prices, so both checks run in full).
// Items are frames.
#include <benchmark/benchmark.h>

#include "StartedGame.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {
namespace {

void BM_TutorialWorkPerFrame(benchmark::State& state) {
    StartedGame game;  // a new game: the start tutorial has begun
    UI_Panel_Tutorial& tutorial = *UI_Panel_Tutorial::Instance();
    if (state.range(0) == 1) {
        tutorial.Button();  // the first car's worker becomes the one followed
        for (int frame = 0; frame < 60 * 60 && tutorial.tutorialStep_start != 3; ++frame)
            game.Run(1);
    } else {
        tutorial.ResetTutorial();
        game.Run(60);  // past the 2 s before the office and prestige triggers look
    }
    for (auto _ : state) tutorial.Update();
    state.SetItemsProcessed(state.iterations());
    state.counters["step"] = tutorial.tutorialStep_start;
    state.counters["triggersLook"] = tutorial.dontShowTutorial;
}
BENCHMARK(BM_TutorialWorkPerFrame)->ArgName("following")->Arg(0)->Arg(1);

}  // namespace
}  // namespace tw
