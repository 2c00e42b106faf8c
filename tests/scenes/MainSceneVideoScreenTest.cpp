// The stand-in video in the real MainScene: it covers the game with its
// countdown, cannot be tapped through or skipped, and its reward follows its end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "MainSceneFixture.h"
#include "boosts/Ads_Controller.h"
#include "boosts/UI_Panel_Reward.h"
#include "platform/services/Localization.h"
#include "platform/services/StandInRewardedVideo.h"
#include "ui/UiCommands.h"

namespace tw {
namespace {

class MainSceneVideoScreenTest : public MainSceneFixture {
protected:
    MainSceneVideoScreenTest() {
        Services::Get().localization = &localization;
        Services::Get().rewardedVideo = &video;
        Build();
        ui.Wait(2.0);  // past the splash; the video has loaded
    }
    ~MainSceneVideoScreenTest() override { scene.TearDown(); }

    nlohmann::json Layer(const std::string& name) {
        return nlohmann::json::parse(ui.Dump())["layers"][name];
    }

    Localization localization;
    StandInRewardedVideo video{StandInRewardedVideo::Settings{0.5f, 0.0f, 3.0f, 7, "reward", 1.0}};
    UiCommands ui{scene, kFrame};
};

TEST_F(MainSceneVideoScreenTest, AVideoCoversTheGameWithItsCountdownUntilItEnds) {
    EXPECT_TRUE(Layer("VideoScreen").is_null()) << "hidden while no video plays";
    Ads_Controller::Instance()->ShowRewardedVideo("rev_x2_0");
    ui.Wait(0.1);
    const nlohmann::json screen = Layer("VideoScreen");
    ASSERT_FALSE(screen.is_null());
    EXPECT_EQ(screen["texts"]["text_countdown"], "3 s");
    EXPECT_TRUE(screen["buttons"].empty()) << "nothing to skip with";
    const UiCommandResult tap = ui.Tap("F_Office");
    EXPECT_EQ(tap.text.find("panel_Office"), std::string::npos) << tap.text;
    ui.Wait(1.0);
    EXPECT_EQ(Layer("VideoScreen")["texts"]["text_countdown"], "2 s");
    ui.Wait(2.5);
    EXPECT_TRUE(Layer("VideoScreen").is_null());
    EXPECT_EQ(UI_Panel_Reward::Instance()->currentReward, "rev_x2_0");
}

}  // namespace
}  // namespace tw
