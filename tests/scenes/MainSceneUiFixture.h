#pragma once
// MainScene with the English texts, driven through the interface commands
// as a player drives it: built, then run past the first second (the splash
// time) so that taps reach the floor. Dump() reads the shown panels back.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/services/Localization.h"
#include "platform/services/RecordingRewardedVideo.h"
#include "platform/ui/UiRect.h"
#include "ui/UI_Windows.h"
#include "ui/UiCommands.h"

namespace tw {

class MainSceneUiFixture : public MainSceneFixture {
protected:
    explicit MainSceneUiFixture(Tutorial tutorial = Tutorial::Skip) {
        Services::Get().localization = &localization;
        Services::Get().rewardedVideo = &video;
        Build(tutorial);
        ui.Wait(1.1);
    }
    // Labels let go of the texts when the scene goes, so it goes first.
    ~MainSceneUiFixture() override { scene.TearDown(); }

    nlohmann::json Dump() { return nlohmann::json::parse(ui.Dump()); }
    // The shown layer's part of the dump, null when it is not shown.
    nlohmann::json Shown(const std::string& layer) { return Dump()["layers"][layer]; }
    UI_Windows& windows() { return *UI_Windows::Instance(); }
    // An element of a layer by its name, as the layout names it.
    GameObject* Element(const std::string& layer, const std::string& name) {
        std::vector<UiRect*> rects;
        scene.Find(layer)->GetComponentsInChildren<UiRect>(rects);
        for (UiRect* rect : rects) {
            if (rect->gameObject().name == name) return &rect->gameObject();
        }
        return nullptr;
    }

    Localization localization;
    RecordingRewardedVideo video;  // loads at once, every video watched to its end
    UiCommands ui{scene, kFrame};
};

}  // namespace tw
