#pragma once
// One headless game: installs the services (the SQLite store of the save
// folder, or a store in memory; the machine's clock for a kept folder, a
// fixed clock otherwise), builds MainScene, applies the preset and keeps the
// wanted number of workers, then runs frames of fixed length.
#include <cstdint>
#include <functional>
#include <memory>

#include "SimOptions.h"
#include "platform/scene/Scene.h"
#include "platform/services/PlayerNotices.h"
#include "platform/services/Services.h"

namespace tw {

class DeviceClock;
class SaleTally;
class SaveStore;
class StandInRewardedVideo;

class SimSession {
public:
    explicit SimSession(const SimOptions& options);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    std::int64_t TotalFrames() const { return totalFrames_; }
    // Runs every frame, calling `progress` with the frames done now and then;
    // stops early at a quit signal (QuitSignals). Returns the frames run.
    std::int64_t Run(const std::function<void(std::int64_t done)>& progress);
    // Ends the game as a player quitting does (the save cycle stores it).
    void Quit();
    // The last save tried did not reach the store.
    bool LastSaveFailed() const;
    // What the game had to tell the player (the store's notices included).
    PlayerNotices& notices();

    Scene& scene() { return scene_; }
    const SaleTally& sales() const { return *sales_; }

private:
    SimOptions options_;
    Services previous_;
    PlayerNotices notices_;
    std::unique_ptr<SaveStore> store_;
    std::unique_ptr<DeviceClock> clock_;
    std::unique_ptr<StandInRewardedVideo> video_;
    Scene scene_;
    SaleTally* sales_ = nullptr;
    std::int64_t totalFrames_ = 0;
};

}  // namespace tw
