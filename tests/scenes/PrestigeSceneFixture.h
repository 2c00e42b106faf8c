#pragma once
// MainScene as a program runs it across scene loads: when the scene asks to be
// loaded afresh (a prestige), the next frame tears it down and builds a new
// one from the same store, as the simulator does. English texts, a store in
// memory, a clock that moves one second a second of play.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/Paths.h"
#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"
#include "platform/services/Localization.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/RecordingRewardedVideo.h"
#include "platform/services/Services.h"
#include "scenes/MainSceneBuilder.h"
#include "state/Dt.h"
#include "ui/UiCommands.h"

namespace tw {

class PrestigeSceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    PrestigeSceneFixture() : previous_(Services::Get()) {
        Services& services = Services::Get();
        services = Services{};
        services.store = &store;
        services.clock = &clock;
        services.localization = &localization;
        services.rewardedVideo = &video;
    }
    ~PrestigeSceneFixture() override {
        if (scene) scene->TearDown();
        Services::Get() = previous_;
    }

    static const MainSceneBuilder& Builder() {
        static const MainSceneBuilder builder = MainSceneBuilder::FromData(DataDir());
        return builder;
    }

    // A record in the store, as a previous run of the game would have left it.
    void StoreRecord(const Dt& record) {
        Dt saved = record;
        saved.save = 1;
        saved.dateString.clear();
        store.SetRecord("Dt", saved.ToJson());
    }
    std::optional<Dt> StoredRecord() const {
        const std::optional<std::string> json = store.GetRecord("Dt");
        return json ? Dt::FromJson(*json) : std::nullopt;
    }

    // Builds the scene and plays its first frames.
    void Start() {
        scene.reset();
        scene = std::make_unique<Scene>(SceneSettings{"MainScene", 11, true});
        Builder().Build(*scene);
        if (commands) {
            commands->SetScene(*scene);
        } else {
            commands = std::make_unique<UiCommands>(*scene, kFrame);
            commands->SetFrameStep([this] { Frame(); });
        }
        ++builds;
        Frame();
    }
    void Frame() {
        scene->Step(kFrame);
        scene->input().EndFrame();
        if (++frames % 60 == 0) clock.Advance(1);
        if (scene->loadRequest().empty()) return;
        scene->TearDown();
        Start();
    }

    nlohmann::json Shown(const std::string& layer) {
        return nlohmann::json::parse(ui().Dump())["layers"][layer];
    }

    MemorySaveStore store;
    ManualClock clock{1767225600};
    Localization localization;
    RecordingRewardedVideo video;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<UiCommands> commands;
    UiCommands& ui() { return *commands; }
    int builds = 0;
    long frames = 0;

private:
    Services previous_;
};

}  // namespace tw
