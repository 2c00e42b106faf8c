// The boosts' panels in the real MainScene, driven through the interface
// commands: what they show, what their buttons grant, and that a press the
// balance cannot pay changes nothing.
#include <gtest/gtest.h>

#include "MainSceneUiFixture.h"
#include "boosts/UI_Panel_Reward.h"
#include "boosts/UI_Panel_Store.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "state/Save_Load.h"
#include "ui/UI_Panel_Welcome.h"

namespace tw {
namespace {

class MainSceneBoostPanelsTest : public MainSceneUiFixture {
protected:
    DataBase& db() { return *DataBase::Instance(); }
    // The game goes to the background for two hours and a quarter and comes back.
    double ComeBack() {
        scene.NotifyPause(true);
        clock.Advance(2 * 3600 + 900);
        scene.NotifyPause(false);
        ui.Wait(1.0);
        return Save_Load::Instance()->offlineIncome;
    }
};

TEST_F(MainSceneBoostPanelsTest, TheWelcomePanelShowsTheAmountAndTriplesItForTwentyGems) {
    const double amount = ComeBack();
    ASSERT_GT(amount, 0.0);
    nlohmann::json welcome = Shown("panel_Welcome");
    ASSERT_FALSE(welcome.is_null());
    EXPECT_NE(welcome["texts"]["text_time"].get<std::string>().find("00d 02h 15m 00s"),
              std::string::npos);
    EXPECT_EQ(welcome["sliders"]["slider_time"]["value"], 2);
    EXPECT_EQ(welcome["texts"]["text_income"],
              IntegerSystem::Double_LargeFormat(amount, "money", true));
    EXPECT_EQ(welcome["buttons"]["button_x3Income"]["interactable"], false);
    EXPECT_FALSE(ui.Press("button_x3Income").ok) << "19 gems short";
    EXPECT_DOUBLE_EQ(db().gems, 0.0);

    db().AddGems(25);
    UI_Panel_Welcome::Instance()->Close();
    ui.Wait(0.6);
    UI_Panel_Welcome::Instance()->Open();
    ui.Wait(0.5);
    ASSERT_TRUE(ui.Press("button_x3Income").ok);
    const nlohmann::json reward = Shown("panel_Reward");
    ASSERT_FALSE(reward.is_null());
    std::string tripled = "+";
    tripled += IntegerSystem::Double_LargeFormat(3 * amount, "", false);
    EXPECT_EQ(reward["texts"]["text_value"], tripled);
    const double before = db().money;
    ASSERT_TRUE(ui.Press("button_claim").ok);
    ui.Press("button_claim");  // a double tap
    EXPECT_NEAR(db().money - before, 3 * amount, 1e-9 * amount);
    EXPECT_DOUBLE_EQ(db().gems, 5);
    ui.Wait(0.6);
    EXPECT_TRUE(Shown("panel_Welcome").is_null());
}

TEST_F(MainSceneBoostPanelsTest, AWatchedVideoDoublesTheOfflineIncomeOnce) {
    const double amount = ComeBack();
    ui.Wait(1.5);  // the check finds the video loaded
    EXPECT_EQ(Shown("panel_Welcome")["buttons"]["button_x2Income"]["interactable"], true);
    const double before = db().money;
    ASSERT_TRUE(ui.Press("button_x2Income").ok);
    ui.Wait(1.0);  // the reward check
    ASSERT_FALSE(Shown("panel_Reward").is_null());
    EXPECT_FALSE(ui.Press("button_continue").ok || db().money != before)
        << "the plain amount waits behind the doubled one";
    ASSERT_TRUE(ui.Press("button_claim").ok);
    EXPECT_NEAR(db().money - before, 2 * amount, 1e-9 * amount);
    ui.Press("button_continue");
    EXPECT_NEAR(db().money - before, 2 * amount, 1e-9 * amount) << "taken once";
}

TEST_F(MainSceneBoostPanelsTest, TheStoreSellsEliteUpgradesAndPacksOnlyForTheirGems) {
    ui.Open("Store", 0);
    nlohmann::json store = Shown("panel_Store");
    ASSERT_FALSE(store.is_null());
    EXPECT_EQ(store["texts"]["pack_0/text_moneypack_hours"], "1 hour");
    EXPECT_EQ(store["texts"]["pack_4/text_moneypack_hours"], "7 days");
    EXPECT_EQ(store["buttons"]["pack_0/button_buy"]["interactable"], false);

    ASSERT_TRUE(ui.Press("button_card_eliteUpgrades").ok);
    store = Shown("panel_Store");
    EXPECT_EQ(store["texts"]["elite_0/text_percent"], "0%");
    EXPECT_EQ(store["texts"]["elite_0/text_price"], "<sprite=1> 20");
    EXPECT_EQ(store["texts"]["elite_1/text_percent"], "0%");
    EXPECT_EQ(store["texts"]["elite_1/text_price"], "<sprite=1> 25");
    EXPECT_FALSE(ui.Press("elite_0/button_buy").ok);
    EXPECT_EQ(UI_Panel_Store::Instance()->lvl_boosterWorker_0, 0);

    db().AddGems(20);
    ASSERT_TRUE(ui.Press("elite_0/button_buy").ok);
    store = Shown("panel_Store");
    EXPECT_EQ(UI_Panel_Store::Instance()->lvl_boosterWorker_0, 1);
    EXPECT_EQ(store["texts"]["elite_0/text_percent"], "5%");
    EXPECT_EQ(store["texts"]["elite_0/text_price"], "<sprite=1> 40");
    EXPECT_EQ(store["buttons"]["elite_0/button_buy"]["interactable"], false);
    EXPECT_DOUBLE_EQ(db().gems, 0);

    ASSERT_TRUE(ui.Press("button_card_packs").ok);
    db().AddGems(20);
    ASSERT_TRUE(ui.Press("pack_0/button_buy").ok);
    EXPECT_FALSE(Shown("panel_Reward").is_null());
    EXPECT_EQ(UI_Panel_Reward::Instance()->currentReward, "moneyPack_0");
    EXPECT_DOUBLE_EQ(db().gems, 0);
}

}  // namespace
}  // namespace tw
