#pragma once
// MainScene with every service the settings, language and achievements
// reach: English texts, a recording host (addresses are recorded, never
// opened), the rendering profile, and the local games service on the
// scene's store. Restart() quits as a player does and builds the game again
// on the same store, with a games service read back from it.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/anim/AudioBus.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/Localization.h"
#include "platform/services/RecordingApplication.h"
#include "platform/services/RecordingRewardedVideo.h"
#include "platform/services/RenderQuality.h"
#include "services/ServiceSettings.h"
#include "ui/UiCommands.h"

namespace tw {

class SettingsSceneFixture : public MainSceneFixture {
protected:
    SettingsSceneFixture() : settings(ServiceSettings::Load(DataPath("services.json"))) {
        AudioBus::Instance().Reset();
        Services& services = Services::Get();
        services.localization = &localization;
        services.rewardedVideo = &video;
        services.application = &application;
        services.quality = &quality;
        MakeGames();
    }
    ~SettingsSceneFixture() override {
        scene.TearDown();
        AudioBus::Instance().Reset();
    }

    // Built and run past the splash second and the sign-in (4 s after the start).
    void Start() {
        Build();
        ui = std::make_unique<UiCommands>(scene, kFrame);
        ui->Wait(4.2);
    }
    void Restart() {
        scene.NotifyQuit();
        scene.TearDown();
        MakeGames();
        Start();
    }
    void MakeGames() {
        const auto& ids = settings.achievementIds;
        games = std::make_unique<LocalGamesService>(
            store, std::vector<std::string>(ids.begin(), ids.end()));
        Services::Get().games = games.get();
    }

    nlohmann::json Shown(const std::string& layer) {
        return nlohmann::json::parse(ui->Dump())["layers"][layer];
    }
    bool Unlocked(std::size_t position) const {
        return games->Achievements().at(position).unlocked;
    }

    ServiceSettings settings;
    Localization localization;
    RecordingRewardedVideo video;
    RecordingApplication application;
    RenderQuality quality;
    std::unique_ptr<LocalGamesService> games;
    std::unique_ptr<UiCommands> ui;
};

}  // namespace tw
