#pragma once
// The real MainScene, headless: an in-memory save store (optionally holding a
// record), a clock that stands still, the scene built from data/ and stepped
// at 1/60 s with a fixed seed, past the tutorials unless a test plays them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/Paths.h"
#include "platform/scene/FixedSteps.h"
#include "platform/scene/Scene.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/Services.h"
#include "scenes/MainSceneBuilder.h"
#include "state/Dt.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {

class MainSceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    MainSceneFixture() : previous_(Services::Get()) {
        Services& services = Services::Get();
        services = Services{};
        services.store = &store;
        services.clock = &clock;
    }
    ~MainSceneFixture() override {
        scene.TearDown();
        Services::Get() = previous_;
    }

    // A record in the store, as a previous run of the game would have left it.
    void StoreRecord(const Dt& record) {
        Dt saved = record;
        saved.save = 1;
        saved.dateString.clear();
        store.SetRecord("Dt", saved.ToJson());
    }

    // A new game starts the start tutorial, which holds most taps and the
    // saves; the scene tests start past all three tutorials unless they play them.
    enum class Tutorial { Skip, Play };
    void Build(Tutorial tutorial = Tutorial::Skip) {
        MainSceneBuilder::FromData(DataDir()).Build(scene);
        if (tutorial == Tutorial::Skip) UI_Panel_Tutorial::Instance()->SkipTutorials();
    }

    void RunFor(float seconds) { fixed_steps::For(scene, seconds, kFrame); }

    // Steps until `done` holds (checked after each frame); false after `limit` s.
    bool RunUntil(const std::function<bool()>& done, float limit) {
        return fixed_steps::Until(scene, done, limit, kFrame);
    }

    MemorySaveStore store;
    ManualClock clock{1767225600};
    Scene scene{SceneSettings{"MainScene", 11}};

private:
    Services previous_;
};

}  // namespace tw
