// The boosts' panels in the real MainScene, driven through the interface
// commands: what they show, what their buttons grant, and that a press the
// balance cannot pay changes nothing.
#include <gtest/gtest.h>

#include "MainSceneUiFixture.h"
#include "boosts/Ads_Controller.h"
#include "boosts/UI_Hud_ADButtons.h"
#include "boosts/UI_Panel_Investor.h"
#include "boosts/UI_Panel_Reward.h"
#include "boosts/UI_Panel_Store.h"
#include "platform/ui/UiRect.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "state/Save_Load.h"
#include "ui/UI_Panel_Welcome.h"

namespace tw {
namespace {

// The tests reach the panels by name: Shown(layer) gives what a layer displays as JSON, null when
// it is not up, and ui.Press reports through ok whether the press was taken. The waits between
// steps matter, because a panel slides in before its buttons are pressed and the video and reward
// checks need time to run.
class MainSceneBoostPanelsTest : public MainSceneUiFixture {
protected:
    DataBase& db() { return *DataBase::Instance(); }
    // The game goes to the background for two hours and a quarter and comes back.
    double ComeBack() {
        // The clock moves only between the two pause calls, so the time away is exactly 2 * 3600 +
        // 900 = 8100 s. The scene then runs for a second before the income is read.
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
    // 8100 s are 2.25 hours: the slider is expected at the whole 2, while the text above keeps the
    // 15 minutes.
    EXPECT_EQ(welcome["sliders"]["slider_time"]["value"], 2);
    EXPECT_EQ(welcome["texts"]["text_income"],
              IntegerSystem::Double_LargeFormat(amount, "money", true));
    EXPECT_EQ(welcome["buttons"]["button_x3Income"]["interactable"], false);
    EXPECT_FALSE(ui.Press("button_x3Income").ok) << "19 gems short";
    EXPECT_DOUBLE_EQ(db().gems, 0.0);

    // 25 gems pay the price of 20 and leave the 5 checked below. The panel is closed and opened
    // again before the press, so the test does not depend on an open panel noticing new gems.
    db().AddGems(25);
    UI_Panel_Welcome::Instance()->Close();
    ui.Wait(0.6);
    UI_Panel_Welcome::Instance()->Open();
    ui.Wait(0.5);
    ASSERT_TRUE(ui.Press("button_x3Income").ok);
    const nlohmann::json reward = Shown("panel_Reward");
    ASSERT_FALSE(reward.is_null());
    std::string tripled = "+";
    // The reward text is compared without the "money" style used for text_income; the plus sign is
    // put in front here.
    tripled += IntegerSystem::Double_LargeFormat(3 * amount, "", false);
    EXPECT_EQ(reward["texts"]["text_value"], tripled);
    ui.Wait(0.5);  // the panel slides in
    const double before = db().money;
    ASSERT_TRUE(ui.Press("button_claim").ok);
    // The result is left unchecked on purpose, since the balance below is the proof: a second
    // payment would make the difference 6 * amount instead of 3 * amount.
    ui.Press("button_claim");  // a double tap
    // The tolerance grows with the amount, because adding a sum to a large double balance and
    // subtracting it again loses a few last digits. For an amount of 1,000,000 it is 0.001.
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
    // The expectation holds only if the press is refused and the money has not moved. The ||
    // evaluates the press first, so the balance is read after it.
    EXPECT_FALSE(ui.Press("button_continue").ok || db().money != before)
        << "the plain amount waits behind the doubled one";
    ASSERT_TRUE(ui.Press("button_claim").ok);
    EXPECT_NEAR(db().money - before, 2 * amount, 1e-9 * amount);
    // Whether this press is taken does not matter; if the plain amount were paid as well, the
    // difference would be 3 * amount.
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

    ui.Wait(0.5);  // the panel slides in
    ASSERT_TRUE(ui.Press("button_card_eliteUpgrades").ok);
    // Shown returns a snapshot, so the store has to be fetched again after a press or a purchase
    // before its texts are compared.
    store = Shown("panel_Store");
    EXPECT_EQ(store["texts"]["elite_0/text_percent"], "0%");
    EXPECT_EQ(store["texts"]["elite_0/text_price"], "<sprite=1> 20");
    EXPECT_EQ(store["texts"]["elite_1/text_percent"], "0%");
    EXPECT_EQ(store["texts"]["elite_1/text_price"], "<sprite=1> 25");
    // The refused press must leave the level at 0 as well as report failure; the purchase below
    // then has a known start.
    EXPECT_FALSE(ui.Press("elite_0/button_buy").ok);
    EXPECT_EQ(UI_Panel_Store::Instance()->lvl_boosterWorker_0, 0);

    // Exactly the first price: 20 - 20 leaves 0 gems, and the next level costs 40. That is why the
    // same button must be disabled right after the purchase.
    db().AddGems(20);
    ASSERT_TRUE(ui.Press("elite_0/button_buy").ok);
    store = Shown("panel_Store");
    EXPECT_EQ(UI_Panel_Store::Instance()->lvl_boosterWorker_0, 1);
    EXPECT_EQ(store["texts"]["elite_0/text_percent"], "5%");
    EXPECT_EQ(store["texts"]["elite_0/text_price"], "<sprite=1> 40");
    EXPECT_EQ(store["buttons"]["elite_0/button_buy"]["interactable"], false);
    EXPECT_DOUBLE_EQ(db().gems, 0);

    ASSERT_TRUE(ui.Press("button_card_packs").ok);
    // The balance is 0 here, so these 20 gems are all there is, and the final 0 shows that the
    // first pack costs exactly 20. The reward is only checked as waiting; it is not claimed.
    db().AddGems(20);
    ASSERT_TRUE(ui.Press("pack_0/button_buy").ok);
    EXPECT_FALSE(Shown("panel_Reward").is_null());
    EXPECT_EQ(UI_Panel_Reward::Instance()->currentReward, "moneyPack_0");
    EXPECT_DOUBLE_EQ(db().gems, 0);
}

// The entrance's and departure's grants once closed their offer through no
// close operation at all (a crash with the window manager in the scene).
TEST_F(MainSceneBoostPanelsTest, EveryExpressOfferSoldForGemsAcceptsOnePressPerOpening) {
    // Pairs an offer's panel with the controller field its reward changes. The pointer to member
    // lets one loop read a different multiplier for each row.
    struct Row {
        const char* panel;
        int Ads_Controller::*multiplier;
    };
    const Row rows[] = {
        {"Expressproducer", &Ads_Controller::multiplier_producer_speed},
        {"ExpressEntrance", &Ads_Controller::multiplier_entrance_speed},
        {"ExpressDeparture", &Ads_Controller::multiplier_departure_speed},
    };
    for (const Row& r : rows) {
        const std::string layer = std::string("panel_") + r.panel;
        // The first opening happens with no gems, so its buy button must refuse. This relies on
        // the balance being emptied at the end of the previous row.
        ui.Open(r.panel, 0);
        nlohmann::json offer = Shown(layer);
        ASSERT_FALSE(offer.is_null()) << r.panel;
        EXPECT_EQ(offer["texts"]["text_bonus"], "+30 s") << r.panel;
        EXPECT_EQ(offer["texts"]["text_price"], "<sprite=1> 15") << r.panel;
        EXPECT_FALSE(ui.Press(layer + "/button_buy").ok) << r.panel << ": no gems";

        // 40 gems would pay the price of 15 twice, so a second accepted press would show: one
        // purchase leaves 25, two would leave 10. With fewer than 30 gems the price alone would
        // stop the second press and the test would prove nothing.
        db().AddGems(40);
        ui.Back();
        ui.Wait(0.6);
        ui.Open(r.panel, 0);
        ui.Wait(0.5);  // the panel slides in
        ASSERT_TRUE(ui.Press(layer + "/button_buy").ok) << r.panel;
        ui.Press(layer + "/button_buy");  // the same opening: ignored
        EXPECT_DOUBLE_EQ(db().gems, 25) << r.panel;
        // The size is checked before claiming, so a second reward queued by the double press
        // cannot hide behind the first one.
        ASSERT_EQ(UI_Panel_Reward::Instance()->rewards.size(), 1u) << r.panel;
        ui.Wait(0.5);  // the reward panel slides in
        ASSERT_TRUE(ui.Press("button_claim").ok) << r.panel;
        // 0 is the value while the express boost runs; it is set by the claim, not by the purchase
        // of the offer.
        EXPECT_EQ(Ads_Controller::Instance()->*r.multiplier, 0) << r.panel;
        ui.Wait(0.6);
        EXPECT_TRUE(Shown(layer).is_null()) << r.panel << ": the grant closes its offer";
        // Takes away the 25 gems left over. They would cover the next row's price of 15 and turn
        // its expected refusal into a purchase.
        db().RemoveGems(db().gems);
    }
}

TEST_F(MainSceneBoostPanelsTest, TheInvestorPaysFortyCarValuesForAVideo) {
    ui.Open("Investor", 0);
    // The offer is read once, before the video, and the same number is used for the panel's text
    // and for the payment.
    const double offer = UI_Panel_Investor::Offer();
    ASSERT_GT(offer, 0.0);
    EXPECT_EQ(Shown("panel_Investor")["texts"]["text_profit"],
              IntegerSystem::Double_LargeFormat(offer, "money", false));
    ui.Wait(1.5);
    const double before = db().money;
    ASSERT_TRUE(ui.Press("button_AD").ok);
    ui.Wait(1.0);
    ASSERT_TRUE(ui.Press("button_claim").ok);
    EXPECT_NEAR(db().money - before, offer, 1e-9 * offer);
    // The claim starts the countdown to the next visit; one second of it may already have run when
    // it is read.
    EXPECT_GE(Ads_Controller::Instance()->timer_investor_ad, Ads_Controller::kInvestorRepeat - 1)
        << "the investor comes back in three minutes";
    EXPECT_FALSE(Ads_Controller::Instance()->investorButtonShown);
}

TEST_F(MainSceneBoostPanelsTest, TheLadderOffersOnlyItsNextStep) {
    ui.Open("x2AD", 0);
    ui.Wait(1.5);
    nlohmann::json ladder = Shown("panel_x2AD");
    ASSERT_FALSE(ladder.is_null());
    EXPECT_EQ(ladder["buttons"]["slot_0/button_AD"]["interactable"], true);
    EXPECT_EQ(ladder["buttons"]["slot_1/button_AD"]["interactable"], false);
    EXPECT_NE(ladder["texts"]["slot_1/text_desc"].get<std::string>().find("+15"),
              std::string::npos);
    // The second step must refuse while the first is open, and the press on slot_0 right after
    // shows that the refusal changed nothing for the first step.
    EXPECT_FALSE(ui.Press("slot_1/button_AD").ok);
    ASSERT_TRUE(ui.Press("slot_0/button_AD").ok);
    ui.Wait(1.0);
    EXPECT_EQ(Shown("panel_Reward")["texts"]["text_value"], "+1h");
    ASSERT_TRUE(ui.Press("button_claim").ok);
    EXPECT_EQ(Ads_Controller::Instance()->revX2Lvl, 1);
    // The same 1.5 s as after opening the panel, so that slot_1 is judged under the conditions
    // slot_0 was.
    ui.Wait(1.5);
    ladder = Shown("panel_x2AD");
    EXPECT_EQ(ladder["texts"]["slot_0/text_claimed"], "Claimed");
    EXPECT_EQ(ladder["buttons"]["slot_1/button_AD"]["interactable"], true);
    // One hour was granted and a few seconds have passed. Comparing just the first four characters
    // accepts any time from 50 to 59 minutes, so the number of frames run does not matter.
    EXPECT_EQ(ladder["texts"]["text_time"].get<std::string>().substr(0, 4), "00:5");
}

TEST_F(MainSceneBoostPanelsTest, AnOfferButtonSlidesOntoTheHudAndOpensItsPanel) {
    UI_Hud_ADButtons& hud = *UI_Hud_ADButtons::Instance();
    hud.timers.fill(0);  // past the cool-down
    // The order of these two calls decides the places: the entrance button, index 2, comes first
    // and takes positions[0], the producers button, index 1, takes positions[1]. The places follow
    // the activation order and not the button index.
    hud.ActivateEntrancesbutton();
    hud.ActivateProducersbutton();
    ui.Wait(1.2);
    EXPECT_EQ(hud.buttons[2]->anchoredPosition(), hud.positions[0]);
    EXPECT_EQ(hud.buttons[1]->anchoredPosition(), hud.positions[1]);
    EXPECT_EQ(hud.buttons[0]->anchoredPosition().x, hud.position_reset.x) << "not offered";
    ASSERT_TRUE(ui.Press("button_hud_expressProducers").ok);
    EXPECT_FALSE(Shown("panel_Expressproducer").is_null());
    ui.Wait(0.5);  // the panel slides in
    ASSERT_TRUE(ui.Press("button_negative").ok);
    ui.Wait(1.2);
    EXPECT_TRUE(Shown("panel_Expressproducer").is_null());
    // Declining one offer must leave the other where it is. For the declined button only x is
    // compared with the resting position.
    EXPECT_EQ(hud.buttons[2]->anchoredPosition(), hud.positions[0]);
    EXPECT_EQ(hud.buttons[1]->anchoredPosition().x, hud.position_reset.x) << "declined: gone";

    Ads_Controller::Instance()->ShowInvestorButton(true);  // the investor's countdown ends
    ui.Wait(1.2);                                          // it slides in
    ASSERT_TRUE(ui.Press("button_investor").ok);
    EXPECT_FALSE(Shown("panel_Investor").is_null());
}

}  // namespace
}  // namespace tw
