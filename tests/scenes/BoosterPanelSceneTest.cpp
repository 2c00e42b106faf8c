// The booster panel and its cards in the producer and parking panels, in the
// real MainScene, bought from as a player buys.
#include <gtest/gtest.h>

#include "MainSceneUiFixture.h"
#include "boosts/Boosters_Data.h"
#include "factory/F_Producer.h"
#include "parking/Parking_Controller.h"
#include "platform/ui/UiRect.h"
#include "state/DataBase.h"

namespace tw {
namespace {

class BoosterPanelSceneTest : public MainSceneUiFixture {
protected:
    DataBase& db() { return *DataBase::Instance(); }
    Boosters_Data& boosters() { return *Boosters_Data::Instance(); }
    nlohmann::json Booster() { return Shown("panel_Booster"); }
    // Opens a card of the panel that a tap on `building` opens.
    void OpenCard(const std::string& building, int card) {
        ASSERT_TRUE(ui.Tap(building).ok);
        ui.Wait(0.6);
        ASSERT_TRUE(ui.Press("button_booster_" + std::to_string(card)).ok);
        ui.Wait(0.6);
        ASSERT_FALSE(Booster().is_null());
    }
    void CloseBooster() {
        ASSERT_TRUE(ui.Press("panel_Booster/button_close").ok);
        ui.Wait(0.6);
    }
    // Watches one video from the booster panel and takes its reward.
    void WatchVideo() {
        ASSERT_TRUE(ui.Press("button_watchAD").ok);
        ui.Wait(1.0);  // the reward check
        ASSERT_TRUE(ui.Press("button_claim").ok);
        ui.Wait(0.6);
    }
};

// Gems buy a level; a balance short of the price buys nothing; the cards and
// the producer's price follow once the panel closes.
TEST_F(BoosterPanelSceneTest, AProducerDiscountIsBoughtWithGems) {
    db().AddGems(30);
    F_Producer& producer = *db().producers[0].Get();
    const double price = producer.upgradePrice;
    OpenCard("F_Producer_0", 1);
    nlohmann::json panel = Booster();
    EXPECT_EQ(panel["texts"]["text_title"], "Discount booster!");
    EXPECT_EQ(panel["texts"]["text_price"], "<sprite=1> 25");
    EXPECT_EQ(panel["texts"]["text_card_lvl"], "Level 0");
    EXPECT_EQ(panel["texts"]["text_card_profit"], "+0%");
    EXPECT_EQ(panel["texts"]["text_percent"], "+5%");
    EXPECT_FALSE(panel["buttons"].contains("button_watchAD")) << "gems only for producers";
    EXPECT_FALSE(panel["texts"].contains("text_card_adLvl")) << "no videos to count";
    ASSERT_TRUE(ui.Press("button_upgrade").ok);
    EXPECT_EQ(boosters().booster_producer_discount_lvl[0], 1);
    EXPECT_DOUBLE_EQ(db().gems, 5.0);
    panel = Booster();
    EXPECT_EQ(panel["texts"]["text_card_profit"], "+5%");
    EXPECT_EQ(panel["buttons"]["button_upgrade"]["interactable"], false) << "5 gems of 25";
    EXPECT_FALSE(ui.Press("button_upgrade").ok);
    EXPECT_EQ(boosters().booster_producer_discount_lvl[0], 1);
    CloseBooster();
    const nlohmann::json texts = Shown("panel_Producer")["texts"];
    EXPECT_EQ(texts["button_booster_1/text_card_profit"], "+5%");
    EXPECT_EQ(texts["button_booster_1/text_card_lvl"], "Level 1");
    EXPECT_EQ(texts["button_booster_0/text_card_lvl"], "Level 0");
    EXPECT_NEAR(producer.upgradePrice, price * 0.95, price * 1e-6);
}

// The last level shows MAX and sells no more; at level 20 the income booster
// triples the car's value.
TEST_F(BoosterPanelSceneTest, TheIncomeBoosterStopsAtItsMaximum) {
    F_Producer& producer = *db().producers[0].Get();
    const double value = producer.totalCarValue;
    boosters().booster_producer_income_lvl[0] = 19;
    db().AddGems(100);
    OpenCard("F_Producer_0", 0);
    ASSERT_TRUE(ui.Press("button_upgrade").ok);
    const nlohmann::json panel = Booster();
    EXPECT_EQ(panel["texts"]["text_price"], "MAX");
    EXPECT_EQ(panel["texts"]["text_card_profit"], "+200%");
    EXPECT_EQ(panel["buttons"]["button_upgrade"]["interactable"], false);
    EXPECT_DOUBLE_EQ(db().gems, 80.0);
    CloseBooster();
    EXPECT_NEAR(producer.totalCarValue, 3.0 * value, value * 1e-6);
}

// Two videos, then the free level; the count starts again and the button asks
// for videos again.
TEST_F(BoosterPanelSceneTest, ParkingVideosEarnAFreeLevel) {
    Parking_Controller& lot = *Parking_Controller::Instance();
    const double price = lot.upgradePrice;
    OpenCard("Parking_Sign", 0);
    ui.Wait(1.0);  // the video check finds one loaded
    nlohmann::json panel = Booster();
    EXPECT_EQ(panel["texts"]["text_button_watchAD"], "0/2");
    EXPECT_EQ(panel["texts"]["text_watchAD_description"], "Watch a video to upgrade");
    EXPECT_EQ(panel["buttons"]["button_watchAD"]["interactable"], true);
    WatchVideo();
    EXPECT_EQ(Booster()["texts"]["text_button_watchAD"], "1/2");
    EXPECT_EQ(Booster()["sliders"]["slider_card"]["value"], 1);
    ui.Wait(1.0);
    WatchVideo();
    panel = Booster();
    EXPECT_EQ(panel["texts"]["text_button_watchAD"], "FREE");
    EXPECT_EQ(panel["texts"]["text_watchAD_description"], "Video complete, upgrade now!");
    ASSERT_TRUE(ui.Press("button_watchAD").ok);
    EXPECT_EQ(boosters().booster_parking_discount_lvl, 1);
    EXPECT_EQ(boosters().booster_parking_discount_adsWatched, 0);
    panel = Booster();
    EXPECT_EQ(panel["texts"]["text_watchAD_description"], "Watch a video to upgrade");
    EXPECT_EQ(panel["texts"]["text_button_watchAD"], "0/2");
    EXPECT_DOUBLE_EQ(db().gems, 0.0) << "videos cost no gems";
    CloseBooster();
    const nlohmann::json parking = Shown("panel_Parking")["texts"];
    EXPECT_EQ(parking["button_booster_0/text_card_profit"], "+5%");
    EXPECT_EQ(parking["button_booster_0/text_card_adLvl"], "0/2");
    EXPECT_NEAR(lot.upgradePrice, price * 0.95, price * 1e-6);
}

// At the maximum neither button raises the level.
TEST_F(BoosterPanelSceneTest, AParkingBoosterAtItsMaximumTakesNoVideoLevel) {
    boosters().booster_parking_discount_lvl = 10;
    boosters().booster_parking_discount_adsWatched = 2;
    db().AddGems(100);
    OpenCard("Parking_Sign", 0);
    const nlohmann::json panel = Booster();
    EXPECT_EQ(panel["texts"]["text_price"], "MAX");
    EXPECT_EQ(panel["texts"]["text_button_watchAD"], "MAX");
    EXPECT_EQ(panel["buttons"]["button_watchAD"]["interactable"], false);
    EXPECT_EQ(panel["buttons"]["button_upgrade"]["interactable"], false);
    EXPECT_FALSE(ui.Press("button_watchAD").ok);
    EXPECT_EQ(boosters().booster_parking_discount_lvl, 10);
    EXPECT_DOUBLE_EQ(db().gems, 100.0);
}

// While no video is ready the watch button is off and its dots hop.
TEST_F(BoosterPanelSceneTest, TheLoadingDotsHopWhileNoVideoIsReady) {
    // Every request after the first video goes unanswered.
    video.loadScript.assign(4, RecordingRewardedVideo::LoadOutcome::NeverAnswers);
    OpenCard("Parking_Sign", 0);
    ui.Wait(1.0);
    WatchVideo();  // one of two; the next never comes
    ui.Wait(1.0);
    EXPECT_EQ(Booster()["buttons"]["button_watchAD"]["interactable"], false);
    GameObject* dots = Element("panel_Booster", "animDots");
    ASSERT_TRUE(dots->activeSelf());
    const UiRect* dot = Element("panel_Booster", "dot_0")->GetComponent<UiRect>();
    float low = dot->anchoredPosition().y;
    float high = low;
    for (int step = 0; step < 90; ++step) {
        ui.Wait(1.0 / 60.0);
        low = std::min(low, dot->anchoredPosition().y);
        high = std::max(high, dot->anchoredPosition().y);
    }
    EXPECT_LT(low, 10.0f);
    EXPECT_GT(high, 40.0f) << "the dot went up and down";
}

}  // namespace
}  // namespace tw
