#include "SimSession.h"

#include <cmath>

#include "factory/CarProd_Seller.h"
#include "platform/core/Paths.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/QuitSignals.h"
#include "platform/services/SqliteSaveStore.h"
#include "platform/services/StandInRewardedVideo.h"
#include "platform/services/SystemClock.h"
#include "scenes/FullFactoryPreset.h"
#include "scenes/MainSceneBuilder.h"
#include "scenes/SaleTally.h"
#include "scenes/WorkerSupply.h"
#include "state/Save_Load.h"

namespace tw {

namespace {

// 2026-01-01 00:00 UTC: a fixed "now" for games that keep nothing.
constexpr std::int64_t kFixedNow = 1767225600;

}  // namespace

SimSession::SimSession(const SimOptions& options)
    : options_(options),
      previous_(Services::Get()),
      scene_(SceneSettings{"MainScene", options.seed}) {
    if (options.saveDir.empty()) {
        store_ = std::make_unique<MemorySaveStore>();
        clock_ = std::make_unique<ManualClock>(kFixedNow);
    } else {
        clock_ = std::make_unique<SystemClock>();
        store_ = std::make_unique<SqliteSaveStore>(options.saveDir);
    }
    Services& services = Services::Get();
    services = Services{};
    services.store = store_.get();
    services.clock = clock_.get();
    services.notices = &notices_;

    const MainSceneBuilder builder = MainSceneBuilder::FromData(DataDir());
    video_ = std::make_unique<StandInRewardedVideo>(builder.boosts().Video(options.seed));
    services.rewardedVideo = video_.get();
    builder.Build(scene_);
    GameObject& driver = scene_.CreateObject("Simulation");
    sales_ = &driver.AddComponent<SaleTally>();
    sales_->seller = scene_.Find("CarProdSeller")->GetComponent<CarProd_Seller>();
    scene_.Step(options.frameTime);  // starts everything; a kept game loads here
    if (options.fullPreset) FullFactoryPreset::Apply();
    driver.AddComponent<WorkerSupply>().target = options.workers;
    totalFrames_ = std::llround(options.hours * 3600.0 / options.frameTime);
}

SimSession::~SimSession() {
    scene_.TearDown();
    Services::Get() = previous_;
}

std::int64_t SimSession::Run(const std::function<void(std::int64_t done)>& progress) {
    const std::int64_t step = std::max<std::int64_t>(totalFrames_ / 200, 1);
    for (std::int64_t frame = 1; frame <= totalFrames_; ++frame) {
        scene_.Step(options_.frameTime);
        if (frame % step == 0 || frame == totalFrames_) progress(frame);
        if (QuitSignals::Received() != 0) return frame;
    }
    return totalFrames_;
}

void SimSession::Quit() { scene_.NotifyQuit(); }

bool SimSession::LastSaveFailed() const {
    const Save_Load* saveLoad = Save_Load::Instance();
    return saveLoad != nullptr && saveLoad->LastSaveFailed();
}

PlayerNotices& SimSession::notices() {
    notices_.CollectFrom(store_.get());
    return notices_;
}

}  // namespace tw
