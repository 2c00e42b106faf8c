/*
 * Owns a game from the setup of its services to their removal and drives it frame by frame. Run
 * and Advance loop over Tick, which plays one Frame and then the caller's turn; commands played in
 * that turn step Frame directly. The constructor and Rebuild share Start, which makes a scene and
 * points `sales_` and the commands at it. Services, clock and store outlive each scene, which is
 * how a rebuilt one finds the kept game.
 */
#include "SimSession.h"

#include <cmath>
#include <ostream>

#include "factory/CarProd_Seller.h"
#include "platform/core/Paths.h"
#include "platform/input/InputState.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/Localization.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/QuitSignals.h"
#include "platform/services/RecordingApplication.h"
#include "platform/services/SqliteSaveStore.h"
#include "platform/services/StandInRewardedVideo.h"
#include "platform/services/SystemClock.h"
#include "scenes/FullFactoryPreset.h"
#include "scenes/MainSceneBuilder.h"
#include "scenes/SaleTally.h"
#include "scenes/WorkerSupply.h"
#include "state/Save_Load.h"
#include "ui/UI_Panel_Tutorial.h"
#include "ui/UiCommands.h"

namespace tw {

namespace {

// 2026-01-01 00:00 UTC: a fixed "now" for games that keep nothing.
constexpr std::int64_t kFixedNow = 1767225600;

}  // namespace

SimSession::SimSession(const SimOptions& options)
    : options_(options),
      frameTime_(1.0f / static_cast<float>(options.framesPerSecond)),
      previous_(Services::Get()),
      seed_(options.seed) {
    if (options.saveDir.empty()) {
        store_ = std::make_unique<MemorySaveStore>();
    } else {
        store_ = std::make_unique<SqliteSaveStore>(options.saveDir);
    }
    // A game that keeps nothing gets the movable clock even if the option is off, starting from
    // the fixed time so that runs can be repeated. With a save folder the movable clock starts
    // from the machine's present time.
    if (options.saveDir.empty() || options.manualClock) {
        const std::int64_t now =
            options.saveDir.empty() ? kFixedNow : SystemClock().NowUtcSeconds();
        auto manual = std::make_unique<ManualClock>(now);
        manualClock_ = manual.get();
        clock_ = std::move(manual);
    } else {
        clock_ = std::make_unique<SystemClock>();
    }
    // The earlier services were copied to `previous_` in the initializer list. Clearing the set
    // first keeps any of them from leaking into this session.
    Services& services = Services::Get();
    services = Services{};
    services.store = store_.get();
    services.clock = clock_.get();
    services.notices = &notices_;
    localization_ = std::make_unique<Localization>();
    localization_->KeepChoiceIn(store_.get());
    if (!options.language.empty()) localization_->SetLanguage(options.language);
    services.localization = localization_.get();
    builder_ = std::make_unique<MainSceneBuilder>(MainSceneBuilder::FromData(DataDir()));
    application_ = std::make_unique<RecordingApplication>();
    services.application = application_.get();
    const auto& ids = builder_->services().achievementIds;
    games_ = std::make_unique<LocalGamesService>(*store_,
                                                 std::vector<std::string>(ids.begin(), ids.end()));
    services.games = games_.get();
    video_ = std::make_unique<StandInRewardedVideo>(builder_->boosts().Video(options.seed));
    services.rewardedVideo = video_.get();
    // Needs the services above in place, since the first step of the scene loads the kept game
    // from the store.
    Start(options.seed);
    // Applied to the first scene only; Rebuild goes through Start and gets its state from the
    // store.
    if (options.fullPreset) FullFactoryPreset::Apply();
    // 2 hours at 30 frames per second make 216000 frames.
    totalFrames_ = std::llround(options.hours * 3600.0 * options.framesPerSecond);
}

SimSession::~SimSession() {
    // The scene is torn down while its own services are still installed; only then does the
    // earlier set return.
    scene_->TearDown();
    Services::Get() = previous_;
}

// Its single step is not added to `frames_`, so building a scene does not lengthen the game time.
void SimSession::Start(std::uint64_t seed) {
    ++builds_;
    scene_ = std::make_unique<Scene>(SceneSettings{"MainScene", seed, options_.headless});
    builder_->Build(*scene_);
    if (options_.skipTutorial || options_.fullPreset)
        UI_Panel_Tutorial::Instance()->SkipTutorials();
    GameObject& driver = scene_->CreateObject("Simulation");
    sales_ = &driver.AddComponent<SaleTally>();
    sales_->seller = scene_->Find("CarProdSeller")->GetComponent<CarProd_Seller>();
    scene_->Step(frameTime_);  // starts everything; a kept game loads here
    // Added after the first step, so the supply of workers begins once a kept game has been
    // loaded.
    driver.AddComponent<WorkerSupply>().target = options_.workers;
    // The commands object survives a rebuild and is only pointed at the new scene, so references
    // from commands() stay valid.
    if (commands_) {
        commands_->SetScene(*scene_);
        return;
    }
    commands_ = std::make_unique<UiCommands>(*scene_, frameTime_);
    // Frame rather than Tick: a command played inside the turn would otherwise start the turn
    // again from within itself.
    commands_->SetFrameStep([this] { Frame(); });
}

// The bodies sold are counted across the rebuild.
void SimSession::Rebuild() {
    // `sales_` points into the old scene, so the totals are copied out before it goes and written
    // to the new tally after Start.
    const std::int64_t sold = sales_->sold, complete = sales_->complete;
    const double value = sales_->value;
    scene_->TearDown();
    // Released before Start, because assigning a new scene directly would construct it while the
    // old one still existed.
    scene_.reset();
    Start(seed_);
    sales_->sold = sold;
    sales_->complete = complete;
    sales_->value = value;
}

std::int64_t SimSession::Run(const std::function<void(std::int64_t done)>& progress) {
    const std::int64_t step = std::max<std::int64_t>(totalFrames_ / 200, 1);
    std::int64_t shown = 0;
    while (frames_ < totalFrames_) {
        Tick();
        // Compares steps instead of testing a remainder, since a turn can play several frames.
        // With 216000 frames a step is 1080, and a jump from 1079 to 1085 is still reported.
        if (frames_ / step != shown / step || frames_ >= totalFrames_) {
            shown = frames_;
            progress(frames_);
        }
        if (QuitSignals::Received() != 0 || soak_.failure()) break;
    }
    return frames_;
}

void SimSession::Advance(double seconds) {
    const std::int64_t target =
        frames_ + std::max<std::int64_t>(std::llround(seconds * options_.framesPerSecond), 0);
    while (frames_ < target && QuitSignals::Received() == 0) Tick();
}

void SimSession::Tick() {
    Frame();
    if (turn_) turn_();
}

void SimSession::Frame() {
    scene_->Step(frameTime_);
    // Input of this frame is closed only after the scene has stepped with it.
    scene_->input().EndFrame();
    // A scene that asks to be loaded afresh (a prestige) is, at once; no quit
    // save: the scene has stored what it keeps.
    if (!scene_->loadRequest().empty()) Rebuild();
    ++frames_;
    // The movable clock gains one second per full second of frames: at 30 a second, on frames 30,
    // 60 and so on.
    if (manualClock_ != nullptr && frames_ % options_.framesPerSecond == 0)
        manualClock_->Advance(1);
    // Soak and observer come last, so after a rebuild they see the new scene and the new frame
    // count.
    if (options_.soak) soak_.Watch(*scene_, GameSeconds());
    if (observer_) observer_();
}

void SimSession::AdvanceClock(double seconds) {
    if (manualClock_ != nullptr) manualClock_->Advance(std::llround(seconds));
}

void SimSession::Pause(double awaySeconds) {
    scene_->NotifyPause(true);
    // The clock moves between the two notices, so the game finds the time gone when it comes back.
    AdvanceClock(awaySeconds);
    scene_->NotifyPause(false);
}

void SimSession::Restart(double awaySeconds) {
    // Quitting must come first: it saves the state, stamped before the away time, that Rebuild
    // then loads.
    scene_->NotifyQuit();
    AdvanceClock(awaySeconds);
    Rebuild();
}

void SimSession::Reseed(std::uint64_t seed) {
    seed_ = seed;
    scene_->random().Seed(seed);
}

void SimSession::Quit() { scene_->NotifyQuit(); }

bool SimSession::LastSaveFailed() const {
    const Save_Load* saveLoad = Save_Load::Instance();
    return saveLoad != nullptr && saveLoad->LastSaveFailed();
}

PlayerNotices& SimSession::notices() {
    notices_.CollectFrom(store_.get());
    return notices_;
}

}  // namespace tw
