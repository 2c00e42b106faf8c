// BM_PrestigeReload: a prestige of the full factory on the SQLite store, from
// the press to the first frame of the rebuilt scene: the prestige's two saves
// and the reset ("reset_ms"), then tearing the old scene down, building
// MainScene afresh from the reset save and its first frame ("reload_ms").
// The 4 s the announcement waits between the two is not counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "platform/services/ManualClock.h"
#include "platform/services/Services.h"
#include "platform/services/SqliteSaveStore.h"
#include "platform/services/StandInRewardedVideo.h"
#include "platform/services/TempFolder.h"
#include "scenes/FullFactoryPreset.h"
#include "scenes/MainSceneBuilder.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"
#include "state/Save_Load.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_PrestigeReload(benchmark::State& state) {
    SetLogSink([](std::string_view, std::string_view) {});
    const Services previous = Services::Get();
    const TempFolder folder;
    SqliteSaveStore store(folder.Path());
    ManualClock clock{1767225600};
    const MainSceneBuilder builder = MainSceneBuilder::FromData(DataDir());
    StandInRewardedVideo video(builder.boosts().Video(1));
    Services::Get() = Services{};
    Services::Get().store = &store;
    Services::Get().clock = &clock;
    Services::Get().rewardedVideo = &video;
    double resetMs = 0.0, reloadMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        store.DeleteAll();
        auto scene = std::make_unique<Scene>(SceneSettings{"MainScene", 1, true});
        builder.Build(*scene);
        scene->Step(kFrame);
        FullFactoryPreset::Apply();
        for (int i = 0; i < 120; ++i) scene->Step(kFrame);
        Save_Load::Instance()->SaveAllData_New();  // the record path, as a played game has
        DataBase& db = *DataBase::Instance();
        db.AddMoney(db.prestige_prices[1]);
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        PrestigeController::Instance()->Prestige();
        const Clock::time_point reset = Clock::now();
        scene->TearDown();
        scene = std::make_unique<Scene>(SceneSettings{"MainScene", 1, true});
        builder.Build(*scene);
        scene->Step(kFrame);
        const Clock::time_point end = Clock::now();
        resetMs += Milliseconds(reset - start);
        reloadMs += Milliseconds(end - reset);
        state.PauseTiming();
        if (PrestigeController::Instance()->prestigeLvl != 1) state.SkipWithError("no prestige");
        scene->TearDown();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["reset_ms"] = resetMs / n;
    state.counters["reload_ms"] = reloadMs / n;
    Services::Get() = previous;
    SetLogSink({});
}
BENCHMARK(BM_PrestigeReload)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace tw
