#pragma once
// One run of the game's boosts without the factory floor: the save record and
// cycle, the database and the boosts' objects as the scene builds them, an
// in-memory store, a clock moved by hand and a scripted rewarded video.
// Relaunch() quits and starts again on the same store, as a player would.
#include <gtest/gtest.h>

#include <memory>

#include "boosts/Ads_Controller.h"
#include "boosts/Boosters_Data.h"
#include "boosts/UI_Hud_ADButtons.h"
#include "boosts/UI_Panel_Reward.h"
#include "boosts/UI_Panel_Store.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/RecordingRewardedVideo.h"
#include "platform/services/Services.h"
#include "scenes/BoostsBuilder.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"
#include "state/Save_Load.h"
#include "ui/UI_Panel_Welcome.h"

namespace tw {

class BoostsTestGame : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    BoostsTestGame() : previous_(Services::Get()) {
        Services& services = Services::Get();
        services = Services{};
        services.store = &store;
        services.clock = &clock;
        services.rewardedVideo = &video;
    }
    ~BoostsTestGame() override {
        scene_.reset();
        Services::Get() = previous_;
    }

    void Launch() {
        scene_ = std::make_unique<Scene>(SceneSettings{"Boosts", 3});
        Scene& s = *scene_;
        db = &s.CreateObject("DataBase").AddComponent<DataBase>(tables);
        s.CreateObject("D_Con").AddComponent<D_Con>();
        save = &s.CreateObject("Save_Load").AddComponent<Save_Load>();
        s.CreateObject("PrestigeController").AddComponent<PrestigeController>();
        BoostsBuilder::Build(s);
        // Without the window manager the panels keep their state but show nothing.
        s.CreateObject("UI_Panel_Store").AddComponent<UI_Panel_Store>();
        s.CreateObject("UI_Panel_Reward").AddComponent<UI_Panel_Reward>();
        s.CreateObject("UI_Panel_Welcome").AddComponent<UI_Panel_Welcome>();
        boosters = Boosters_Data::Instance();
        ads = Ads_Controller::Instance();
        store_panel = UI_Panel_Store::Instance();
        reward = UI_Panel_Reward::Instance();
        welcome = UI_Panel_Welcome::Instance();
        hud = UI_Hud_ADButtons::Instance();
        s.Step(kFrame);
    }
    // Quits (which saves), lets `away` seconds pass on the device clock and starts again.
    void Relaunch(std::int64_t away) {
        scene_->NotifyQuit();
        scene_.reset();
        clock.Advance(away);
        Launch();
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-6; t += kFrame) {
            scene_->Step(kFrame);
            for (fraction_ += kFrame; fraction_ >= 1.0f; fraction_ -= 1.0f) clock.Advance(1);
        }
    }
    Scene& scene() { return *scene_; }

    // Watches a video for `kind` to its end and lets the reward check queue it.
    void WatchVideo(const std::string& kind) {
        Run(1.0);  // a video loads
        ads->ShowRewardedVideo(kind);
        Run(1.0);
    }

    MemorySaveStore store;
    ManualClock clock{1767225600};
    RecordingRewardedVideo video;
    EconomyTables tables = EconomyTables::Load(DataPath("economy.json"));
    DataBase* db = nullptr;
    Save_Load* save = nullptr;
    Boosters_Data* boosters = nullptr;
    Ads_Controller* ads = nullptr;
    UI_Panel_Store* store_panel = nullptr;
    UI_Panel_Reward* reward = nullptr;
    UI_Panel_Welcome* welcome = nullptr;
    UI_Hud_ADButtons* hud = nullptr;

private:
    Services previous_;
    std::unique_ptr<Scene> scene_;
    float fraction_ = 0.0f;  // of a second not yet on the device clock
};

}  // namespace tw
