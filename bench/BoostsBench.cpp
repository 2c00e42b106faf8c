// BM_BoostsFrame: one frame of the game's boosts alone (the save cycle, the
// database and the boosts' objects), idle (0) and with every timed boost
// running and all four HUD offer buttons shown (1). The difference is what
// the boosts cost the game logic per frame.
// BM_OfflineAmount: the offline income of the full factory's nine producers.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "boosts/Ads_Controller.h"
#include "boosts/UI_Hud_ADButtons.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/Services.h"
#include "platform/services/StandInRewardedVideo.h"
#include "scenes/BoostsBuilder.h"
#include "scenes/FullFactoryPreset.h"
#include "scenes/MainSceneBuilder.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ServicesForBench {
public:
    ServicesForBench() : previous_(Services::Get()) {
        SetLogSink([](std::string_view, std::string_view) {});
        Services::Get() = Services{};
        Services::Get().store = &store_;
        Services::Get().clock = &clock_;
        Services::Get().rewardedVideo = &video_;
    }
    ~ServicesForBench() {
        Services::Get() = previous_;
        SetLogSink({});
    }

private:
    Services previous_;
    MemorySaveStore store_;
    ManualClock clock_{1767225600};
    StandInRewardedVideo video_;
};

void StartEveryBoost() {
    Ads_Controller& ads = *Ads_Controller::Instance();
    for (const char* kind : {"rev_x2_0", "rev_x2_3", "rev_x2_1", "express_producers",
                             "express_entrance", "express_departure"})
        ads.Rewarded_ClaimReward(kind, 0.0);
    UI_Hud_ADButtons& hud = *UI_Hud_ADButtons::Instance();
    hud.timers.fill(0);
    for (int b = 0; b < UI_Hud_ADButtons::kButtons; ++b) hud.Activate(b);
}

void BM_BoostsFrame(benchmark::State& state) {
    ServicesForBench services;
    {
        Scene scene{SceneSettings{"Boosts", 1}};
        scene.CreateObject("DataBase")
            .AddComponent<DataBase>(EconomyTables::Load(DataPath("economy.json")));
        scene.CreateObject("D_Con").AddComponent<D_Con>();
        scene.CreateObject("Save_Load").AddComponent<Save_Load>();
        BoostsBuilder::Build(scene);
        scene.Step(kFrame);
        if (state.range(0) == 1) StartEveryBoost();
        // 1500 frames (25 s): the express boosts last 30 s, so every boost
        // runs through the whole measurement.
        for (auto _ : state) scene.Step(kFrame);
        state.counters["express_left"] = Ads_Controller::Instance()->timer_producer_speed;
    }
}
BENCHMARK(BM_BoostsFrame)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1500)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_OfflineAmount(benchmark::State& state) {
    ServicesForBench services;
    Scene scene{SceneSettings{"MainScene", 1}};
    MainSceneBuilder::FromData(DataDir()).Build(scene);
    scene.Step(kFrame);
    FullFactoryPreset::Apply();
    scene.Step(kFrame);
    const Save_Load& save = *Save_Load::Instance();
    for (auto _ : state) {
        const double amount = save.AwayIncomePerSecond() * std::min(72000, 36000);
        benchmark::DoNotOptimize(amount);
    }
    scene.TearDown();
}
BENCHMARK(BM_OfflineAmount)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tw
