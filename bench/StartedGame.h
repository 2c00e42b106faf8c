#pragma once
// MainScene built from data/ with an in-memory save store and a still clock,
// run two seconds past its start; with a localisation, its texts show.
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/Services.h"
#include "scenes/MainSceneBuilder.h"
#include "ui/UI_Windows.h"

namespace tw {

class StartedGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit StartedGame(Localization* localization = nullptr) : previous_(Services::Get()) {
        Services::Get() = Services{};
        Services::Get().localization = localization;
        Services::Get().store = &store_;
        Services::Get().clock = &clock_;
        MainSceneBuilder::FromData(DataDir()).Build(scene);
        Run(120);
    }
    ~StartedGame() {
        scene.TearDown();
        Services::Get() = previous_;
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) scene.Step(kFrame);
    }
    UI_Windows& windows() { return *UI_Windows::Instance(); }

    Scene scene{SceneSettings{"MainScene", 1}};

private:
    Services previous_;
    MemorySaveStore store_;
    ManualClock clock_{1767225600};
};

}  // namespace tw
