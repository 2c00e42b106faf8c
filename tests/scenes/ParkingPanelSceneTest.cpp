// The parking panel in the real MainScene, bought from as a player buys.
#include <gtest/gtest.h>

#include "MainSceneUiFixture.h"
#include "factory/F_Office.h"
#include "parking/Parking_Controller.h"
#include "state/DataBase.h"

namespace tw {
namespace {

// Uses the base fixture's default, which skips the tutorials, so the panel can be opened and
// closed freely. The tests read what the player sees from the dump, and the levels and money from
// the objects themselves.
class ParkingPanelSceneTest : public MainSceneUiFixture {
protected:
    Parking_Controller& lot() { return *Parking_Controller::Instance(); }
    DataBase& db() { return *DataBase::Instance(); }
    // Takes a fresh dump on every call. A result kept in a variable is a snapshot and does not
    // follow later purchases.
    nlohmann::json Panel() { return Shown("panel_Parking"); }
    // As the office card builds it.
    void BuildSecondProducer() {
        F_Office::Instance()->buildedProducers[1] = 1;
        F_Office::Instance()->AddProducer(1);
    }
    void OpenPanel() {
        ASSERT_EQ(ui.Tap("Parking_Sign").text, "tap Parking_Sign: shown panel_Parking");
        ui.Wait(0.6);  // slid in: a press lands where the button rests
    }
};

TEST_F(ParkingPanelSceneTest, ShowsTheLotAndItsBarrier) {
    OpenPanel();
    const nlohmann::json texts = Panel()["texts"];
    EXPECT_EQ(texts["text_lvl"], "Level 1");
    EXPECT_EQ(texts["text_boothLvl"], "Level 1");
    EXPECT_EQ(texts["text_spaces"], "6");
    EXPECT_EQ(texts["text_carsEntry"], "10.0/min");
    EXPECT_EQ(texts["text_boothBonus"], "10.0/min");
    EXPECT_EQ(texts["text_upgrade_price"], "<sprite=0> 100");
    EXPECT_EQ(Panel()["sliders"]["slider_lvl"]["value"], 1);
    EXPECT_EQ(Panel()["sliders"]["slider_boothLvl"]["max"], 50);
}

// A purchase the balance cannot pay: the buttons are off, a press does nothing.
TEST_F(ParkingPanelSceneTest, AnUnaffordableLevelIsNotBought) {
    // Set directly, so the balance is known exactly. With the 91 added further down it reaches
    // 100, precisely the price of the first lot upgrade, which shows that an exact balance is
    // enough.
    db().money = 9.0;
    OpenPanel();
    EXPECT_EQ(Panel()["buttons"]["button_upgrade"]["interactable"], false);
    EXPECT_EQ(Panel()["buttons"]["button_upgradeBooth"]["interactable"], false);
    EXPECT_FALSE(ui.Press("button_upgrade").ok);
    EXPECT_FALSE(ui.Hold("button_upgradeBooth", 1.0).ok);
    EXPECT_EQ(lot().lvl, 1);
    EXPECT_EQ(lot().boothLvl, 1);
    EXPECT_EQ(db().money, 9.0);
    db().AddMoney(91.0);
    ui.Wait(0.6);
    EXPECT_EQ(Panel()["buttons"]["button_upgrade"]["interactable"], true)
        << "the refresh follows the money";
}

// Before the second producer the lot stops at level 5 with a warning.
TEST_F(ParkingPanelSceneTest, LevelFiveWaitsForTheSecondProducer) {
    db().AddMoney(1e13);
    OpenPanel();
    // Four presses take the lot from level 1 to level 5, and its spaces from 6 to 30.
    for (int level = 1; level < 5; ++level) ASSERT_TRUE(ui.Press("button_upgrade").ok);
    EXPECT_EQ(lot().lvl, 5) << "level 4 with one producer still upgrades";
    EXPECT_EQ(Panel()["texts"]["text_lvl"], "Level 5");
    EXPECT_EQ(Panel()["texts"]["text_spaces"], "30");
    const double money = db().money;
    // The press succeeds although nothing is bought: at this level the button stays enabled and
    // answers with the warning, so level and money have to be checked separately.
    ASSERT_TRUE(ui.Press("button_upgrade").ok);
    EXPECT_EQ(lot().lvl, 5);
    EXPECT_EQ(db().money, money) << "nothing is bought";
    const nlohmann::json message = Shown("panel_Message");
    ASSERT_FALSE(message.is_null()) << "the warning shows";
    EXPECT_EQ(message["texts"]["text_header"], "Not yet");
    EXPECT_NE(message["texts"]["text_message"].get<std::string>().find("second producer"),
              std::string::npos);
    ASSERT_TRUE(ui.Press("button_ok").ok);
    EXPECT_TRUE(Shown("panel_Message").is_null());
    EXPECT_EQ(windows().openedPanelIDX, 1) << "the parking panel stays open";

    BuildSecondProducer();
    // Works in the panel that stayed open, so the limit is checked again at the press and does not
    // need the panel to be reopened.
    ASSERT_TRUE(ui.Press("button_upgrade").ok);
    EXPECT_EQ(lot().lvl, 6);
    EXPECT_EQ(db().money, money - 1e10);
}

TEST_F(ParkingPanelSceneTest, TheLastLevelsShowTheirCheckmarks) {
    struct Case {
        const char* button;
        const char* mark;
        const char* price;
        // A pointer to member lets one loop set and read either the lot's level or the booth's.
        int Parking_Controller::*level;
        int last;
    };
    const Case cases[] = {
        {"button_upgrade", "text_checkmark_parking_max", "text_upgrade_price",
         &Parking_Controller::lvl, 20},
        {"button_upgradeBooth", "text_checkmark_booth_max", "text_booth_upgrade_price",
         &Parking_Controller::boothLvl, 50},
    };
    // Without the second producer the lot's upgrade would stop with the warning instead of buying
    // level 20.
    BuildSecondProducer();
    for (const Case& c : cases) {
        // Starts one level below the last, so a single press reaches it. Writing the level
        // directly leaves the prices as they were, hence the two price updates before the panel
        // opens.
        lot().*c.level = c.last - 1;
        lot().UpdateUpgradePrice();
        lot().UpdateBoothUpgradePrice();
        db().AddMoney(1e60);
        OpenPanel();
        EXPECT_FALSE(Panel()["texts"].contains(c.mark)) << c.button;
        const UiCommandResult bought = ui.Press(c.button);
        ASSERT_TRUE(bought.ok) << bought.text;
        EXPECT_EQ(lot().*c.level, c.last);
        const nlohmann::json panel = Panel();
        EXPECT_EQ(panel["buttons"][c.button]["interactable"], false) << c.button;
        EXPECT_EQ(panel["texts"][c.mark], "MAX") << c.button;
        // Hidden texts are absent from the dump, so the missing key means that the price is not
        // shown.
        EXPECT_FALSE(panel["texts"].contains(c.price)) << "the price hides at " << c.button;
        const double money = db().money;
        EXPECT_FALSE(ui.Press(c.button).ok);
        EXPECT_EQ(db().money, money);
        // Closed so that the next case can tap the sign again, because OpenPanel() expects that
        // tap to open the panel.
        ASSERT_TRUE(ui.Press("button_close").ok);
        ui.Wait(0.6);
    }
}

}  // namespace
}  // namespace tw
