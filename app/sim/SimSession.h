#pragma once
// One headless game: installs the services (the SQLite store of the save
// folder, or a store in memory; the machine's clock, or one that moves with
// game time), builds MainScene, applies the preset and keeps the wanted number
// of workers, then runs frames of fixed length; interface commands play
// through its UiCommands, on its frames.
// The game shows the language the options ask for, else the one the save
// keeps, else English, as the desktop game does. Outside addresses are
// recorded, never opened; achievements are kept in the session's store. A restart
// quits the scene and builds it again from the same store, as a player
// relaunching the game; the bodies sold are counted across restarts. A scene
// that asks to be loaded afresh (a prestige) is rebuilt the same way, unsaved. With
// --soak, SimSoak watches every frame and a broken invariant ends the run.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>

#include "SimOptions.h"
#include "SimSoak.h"
#include "platform/scene/Scene.h"
#include "platform/services/PlayerNotices.h"
#include "platform/services/Services.h"

namespace tw {

class DeviceClock;
class LocalGamesService;
class Localization;
class RecordingApplication;
class ManualClock;
class SaleTally;
class SaveStore;
class MainSceneBuilder;
class StandInRewardedVideo;
class UiCommands;

class SimSession {
public:
    explicit SimSession(const SimOptions& options);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    // Frames of the --hours the options ask for.
    std::int64_t TotalFrames() const { return totalFrames_; }
    // Runs up to TotalFrames, calling `progress` with the frames done now and then;
    // stops early at a quit signal (QuitSignals). Returns the frames run.
    std::int64_t Run(const std::function<void(std::int64_t done)>& progress);
    // Runs the frames of `seconds` more game time (whole frames, no drift),
    // the turn between them as Run does; stops early at a quit signal.
    void Advance(double seconds);
    // Called after every frame (reports sample here).
    void SetFrameObserver(std::function<void()> observer) { observer_ = std::move(observer); }
    // Called between the frames of Run and Advance, free to play interface
    // commands (an automatic player); their frames count towards the run.
    void SetTurn(std::function<void()> turn) { turn_ = std::move(turn); }
    // The interface commands of the running scene (rebuilt by a restart); their
    // frames are the session's frames.
    UiCommands& commands() { return *commands_; }
    // The game is sent away for `awaySeconds` and comes back (needs a moving clock).
    void Pause(double awaySeconds);
    // Quits (the game saves), `awaySeconds` pass, and the game starts again from its save.
    void Restart(double awaySeconds);
    // The random numbers continue from `seed`, and a later restart starts from it.
    void Reseed(std::uint64_t seed);
    // Ends the game as a player quitting does (the save cycle stores it).
    void Quit();
    // The last save tried did not reach the store.
    bool LastSaveFailed() const;
    // What the game had to tell the player (the store's notices included).
    PlayerNotices& notices();

    std::int64_t frames() const { return frames_; }
    int framesPerSecond() const { return options_.framesPerSecond; }
    // Played since the start, across restarts (away times not counted).
    double GameSeconds() const { return static_cast<double>(frames_) / options_.framesPerSecond; }
    bool ClockMoves() const { return manualClock_ != nullptr; }
    Scene& scene() { return *scene_; }
    // Scenes built so far: a restart or a prestige builds the next one.
    int builds() const { return builds_; }
    const SimSoak& soak() const { return soak_; }
    const SaleTally& sales() const { return *sales_; }

private:
    void Start(std::uint64_t seed);
    void Frame();
    // A frame, then the turn.
    void Tick();
    // A fresh scene from the store in place of the running one.
    void Rebuild();
    // Away times move a clock that moves with game time; the machine's clock moves itself.
    void AdvanceClock(double seconds);

    SimOptions options_;
    float frameTime_;
    Services previous_;
    std::uint64_t seed_;  // of the next restart too
    PlayerNotices notices_;
    std::unique_ptr<Localization> localization_;
    std::unique_ptr<SaveStore> store_;
    std::unique_ptr<DeviceClock> clock_;
    ManualClock* manualClock_ = nullptr;
    std::unique_ptr<MainSceneBuilder> builder_;  // the data, read once for every restart
    std::unique_ptr<StandInRewardedVideo> video_;
    std::unique_ptr<RecordingApplication> application_;
    std::unique_ptr<LocalGamesService> games_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<UiCommands> commands_;
    SaleTally* sales_ = nullptr;
    SimSoak soak_;
    std::function<void()> observer_;
    std::function<void()> turn_;
    std::int64_t totalFrames_ = 0;
    std::int64_t frames_ = 0;
    int builds_ = 0;
};

}  // namespace tw
