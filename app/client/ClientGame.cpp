/*
 * Owns the running scene and the services around it, and moves the game from one scene to the
 * next. The constructor installs the services, registers a recipe for each scene name and loads
 * the loading scene. Step advances the scene and passes its load request to the loader;
 * AdvanceLoad carries the build on and swaps the new scene in when it is finished. While
 * reloading_ is set, the outgoing scene gets no steps and no pause or quit notice.
 */
#include "ClientGame.h"

#include <cstdint>
#include <iostream>

#include "input/TouchCamera.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/Localization.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/RecordingApplication.h"
#include "platform/services/SaveLocation.h"
#include "platform/services/SqliteSaveStore.h"
#include "platform/services/StandInRewardedVideo.h"
#ifdef __EMSCRIPTEN__
#include "BrowserApplication.h"
#else
#include "platform/services/SystemApplication.h"
#endif
#include "platform/services/SystemClock.h"
#include "scenes/FullFactoryPreset.h"
#include "scenes/LoadingSceneBuilder.h"
#include "scenes/MainSceneBuilder.h"
#include "scenes/UiLayoutReader.h"
#include "scenes/WorkerSupply.h"
#include "services/PrealoadScreen.h"
#include "state/Save_Load.h"
#include "ui/UI_Panel_Tutorial.h"
#include "ui/UiCommands.h"

namespace tw {

namespace {

// 2026-01-01 00:00 UTC: the fixed "now" of runs that keep nothing.
constexpr std::int64_t kFixedNow = 1767225600;

// Where outside addresses open: the system's opener, or a tab of the page's browser.
std::unique_ptr<Application> HostApplication() {
#ifdef __EMSCRIPTEN__
    return std::make_unique<BrowserApplication>();
#else
    return std::make_unique<SystemApplication>();
#endif
}
constexpr float kFirstStep = 1.0f / 60.0f;

}  // namespace

// The services found in place are kept in previous_ for the destructor to put back.
// InstallServices comes before RegisterScenes, which uses store_, and the recipes must be
// registered before LoadScene asks for one by name.
ClientGame::ClientGame(const ClientOptions& options, Vec2 screenSize)
    : previous_(Services::Get()),
      seed_(options.seed),
      presetPending_(options.fullPreset || options.skipTutorial || options.workers > 0 ||
                     options.overview || !options.commands.empty()),
      fullPreset_(options.fullPreset),
      skipTutorial_(options.skipTutorial),
      workers_(options.workers),
      overview_(options.overview),
      commands_(options.commands) {
    InstallServices(options);
    RegisterScenes(screenSize);
    scene_ = loader_.LoadScene(LoadingSceneBuilder::kSceneName);
}

ClientGame::~ClientGame() {
    // The scene goes while this object's services are still installed; only then does the earlier
    // set return.
    scene_->TearDown();
    scene_.reset();
    Services::Get() = previous_;
}

void ClientGame::InstallServices(const ClientOptions& options) {
    // With no save folder named, a run of 300 frames or a full preset gets a memory store and a
    // fixed clock. Naming a folder, or playing without either option, gets the real ones.
    const bool keepsNothing = options.saveDir.empty() && (options.frames > 0 || options.fullPreset);
    if (keepsNothing) {
        store_ = std::make_unique<MemorySaveStore>();
        clock_ = std::make_unique<ManualClock>(kFixedNow);
        application_ = std::make_unique<RecordingApplication>();
    } else {
        application_ = HostApplication();
        const std::string folder = SaveLocation::Folder(options.saveDir);
        SaveLocation::EnsureFolder(folder);
        clock_ = std::make_unique<SystemClock>();
        store_ = std::make_unique<SqliteSaveStore>(folder);
    }
    localization_ = std::make_unique<Localization>();
    localization_->KeepChoiceIn(store_.get());
    if (!options.language.empty()) localization_->SetLanguage(options.language);
    Services& services = Services::Get();
    // Empties every entry, so nothing of the earlier set shows through. RegisterScenes fills in
    // games and rewardedVideo later, since both are made from the main scene's data.
    services = Services{};
    services.store = store_.get();
    services.clock = clock_.get();
    services.localization = localization_.get();
    services.notices = &notices_;
    services.application = application_.get();
    services.quality = &quality_;
}

bool ClientGame::LastSaveFailed() const {
    // Without a Save_Load instance there is no failed save to report.
    const Save_Load* saveLoad = Save_Load::Instance();
    return saveLoad != nullptr && saveLoad->LastSaveFailed();
}

PlayerNotices& ClientGame::notices() {
    // Each access first gathers what the store has to tell, so callers need not ask the store
    // themselves.
    notices_.CollectFrom(store_.get());
    return notices_;
}

void ClientGame::RegisterScenes(Vec2 screenSize) {
    auto main = std::make_shared<const MainSceneBuilder>(MainSceneBuilder::FromData(DataDir()));
    const auto& ids = main->services().achievementIds;
    games_ = std::make_unique<LocalGamesService>(*store_,
                                                 std::vector<std::string>(ids.begin(), ids.end()));
    Services::Get().games = games_.get();
    video_ = std::make_unique<StandInRewardedVideo>(main->boosts().Video(seed_));
    Services::Get().rewardedVideo = video_.get();
    // The recipe shares ownership of main, so the builder outlives this function and serves later
    // rebuilds without loading its data again.
    loader_.Register(PrealoadScreen::kSceneName, [main, seed = seed_] {
        return SceneRecipe{SceneSettings{PrealoadScreen::kSceneName, seed}, main->Steps()};
    });
    const UiLayout layout = UiLayoutReader::Load(DataDir() + "/ui/loading.json");
    loader_.Register(LoadingSceneBuilder::kSceneName, [this, layout, screenSize] {
        return LoadingSceneBuilder::Recipe(layout, loader_, screenSize);
    });
}

void ClientGame::Step(float deltaTime) {
    // A scene being rebuilt in its place (a prestige) stands still behind its
    // announcement: nothing of it runs while the new one's objects wake.
    if (reloading_) return;
    scene_->Step(deltaTime);
    if (!scene_->loadRequest().empty()) {
        // Clearing the request once it is handed over keeps it from being sent twice. reloading_
        // then holds Step back until AdvanceLoad has swapped the scene.
        loader_.LoadSceneAsync(scene_->loadRequest());
        scene_->RequestLoad("");
        reloading_ = true;
    }
    // What the command line asks of the game, once MainScene has started.
    if (presetPending_ && scene_->name() == PrealoadScreen::kSceneName) {
        // Cleared at once, so a later rebuild of the main scene does not apply the options again.
        // The scene has had a step by now, which the lookups below rely on.
        presetPending_ = false;
        if (fullPreset_) FullFactoryPreset::Apply();
        if (skipTutorial_) UI_Panel_Tutorial::Instance()->SkipTutorials();
        if (workers_ > 0)
            scene_->CreateObject("WorkerSupply").AddComponent<WorkerSupply>().target = workers_;
        if (overview_) scene_->Find("Main Camera")->GetComponent<TouchCamera>()->ShowAll();
        UiCommands commands(*scene_, deltaTime);
        for (const std::string& line : commands_) std::cout << commands.Run(line).text << "\n";
    }
}

void ClientGame::NotifyPause(bool paused) {
    if (!reloading_) scene_->NotifyPause(paused);
}

void ClientGame::NotifyQuit() {
    if (!reloading_) scene_->NotifyQuit();
}

void ClientGame::AdvanceLoad() {
    std::unique_ptr<Scene> next = loader_.Advance();
    // Null means the build is still going on, and the current scene stays in place.
    if (!next) return;
    scene_->TearDown();
    scene_ = std::move(next);
    // A scene rebuilt in place starts here, so its first frame's starts and
    // its first picture fall on two frames.
    if (reloading_) scene_->Step(kFirstStep);
    reloading_ = false;
}

}  // namespace tw
