#pragma once
// The game the desktop program plays: the services it installs (the save
// store of the player's folder, the machine's clock, the localisation), the
// scene loader with the recipes of the loading scene and "MainScene", and the
// scene on show.
//
// The program starts on the loading scene, which asks for MainScene in the
// background; each frame, after the scene on show has been stepped and drawn,
// AdvanceLoad builds one step, and the built scene replaces the loading one.
// The full preset, the kept workers and the overview go into MainScene after
// its first frame, as the simulator's do, and then the --do commands play
// (their frames are not drawn; each result is printed). A scene that asks to
// be loaded afresh (a prestige) stands still while the loader builds it. Runs that keep nothing (a
// --frames run or the full preset, without
// --save-dir) play on a store in memory with a fixed clock, so they never
// touch the player's save and give the same frames every time.
#include <memory>
#include <string>
#include <vector>

#include "ClientOptions.h"
#include "platform/core/Math.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/PlayerNotices.h"
#include "platform/services/RenderQuality.h"
#include "platform/services/Services.h"

namespace tw {

class Application;
class DeviceClock;
class LocalGamesService;
class Localization;
class SaveStore;
class StandInRewardedVideo;

class ClientGame {
public:
    ClientGame(const ClientOptions& options, Vec2 screenSize);
    ~ClientGame();
    ClientGame(const ClientGame&) = delete;
    ClientGame& operator=(const ClientGame&) = delete;

    Scene& scene() { return *scene_; }
    // The last save tried did not reach the store.
    bool LastSaveFailed() const;
    // What the game had to tell the player and has not shown yet.
    PlayerNotices& notices();
    // The rendering profile the game's settings ask for.
    const RenderQuality& quality() const { return quality_; }
    void Step(float deltaTime);
    // Pause, resume and quit reach the scene on show, except one being rebuilt:
    // its save is stored already, and the new scene's objects are awake.
    void NotifyPause(bool paused);
    void NotifyQuit();
    // One build step of a waiting load; shows the scene it hands over.
    void AdvanceLoad();

private:
    void InstallServices(const ClientOptions& options);
    void RegisterScenes(Vec2 screenSize);

    Services previous_;
    std::unique_ptr<SaveStore> store_;
    std::unique_ptr<DeviceClock> clock_;
    std::unique_ptr<StandInRewardedVideo> video_;
    std::unique_ptr<Localization> localization_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<LocalGamesService> games_;
    RenderQuality quality_;
    PlayerNotices notices_;
    SceneLoader loader_;
    std::unique_ptr<Scene> scene_;
    std::uint64_t seed_;
    bool presetPending_;
    bool fullPreset_;
    bool skipTutorial_;
    int workers_;
    bool overview_;
    std::vector<std::string> commands_;
    bool reloading_ = false;  // the scene on show asked to be built afresh
};

}  // namespace tw
