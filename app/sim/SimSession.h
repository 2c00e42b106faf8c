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
#include "platform/services/Services.h"

namespace tw {

class DeviceClock;
class SaleTally;
class SaveStore;

class SimSession {
public:
    explicit SimSession(const SimOptions& options);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    std::int64_t TotalFrames() const { return totalFrames_; }
    // Runs every frame, calling `progress` with the frames done now and then.
    void Run(const std::function<void(std::int64_t done)>& progress);
    // Ends the game as a player quitting does (the save cycle stores it).
    void Quit();

    Scene& scene() { return scene_; }
    const SaleTally& sales() const { return *sales_; }

private:
    SimOptions options_;
    Services previous_;
    std::unique_ptr<SaveStore> store_;
    std::unique_ptr<DeviceClock> clock_;
    Scene scene_;
    SaleTally* sales_ = nullptr;
    std::int64_t totalFrames_ = 0;
};

}  // namespace tw
