// The entrance and departure panels in the real MainScene, bought from as a
// player buys.
#include <gtest/gtest.h>

#include "MainSceneUiFixture.h"
#include "factory/F_Departure.h"
#include "factory/F_Entrance.h"
#include "platform/ui/UiImage.h"
#include "state/DataBase.h"
#include "ui/UI_Card_Booth.h"
#include "ui/UI_Panel_Departure.h"
#include "ui/UI_Panel_Entrance.h"

namespace tw {
namespace {

// Tests act through ui as a player would, by tapping scene objects and pressing buttons by name,
// then compare the shown panel with the game state behind it. A refused press comes back with ok
// false.
class BoothPanelSceneTest : public MainSceneUiFixture {
protected:
    DataBase& db() { return *DataBase::Instance(); }
    // Nothing here checks b; the tests pass 0 to 4.
    F_Entrance& entrance(int b) { return *db().entrances[static_cast<std::size_t>(b)]; }
    nlohmann::json Panel() { return Shown("panel_Entrance"); }
    // A failed ASSERT_TRUE in here ends only this helper: the calling test goes on without its
    // panel.
    void OpenPanel(const char* booth = "F_Entrance_0") {
        ASSERT_TRUE(ui.Tap(booth).ok);
        ui.Wait(0.6);  // slid in: a press lands where the button rests
    }
};

// Both panels run through the same checks on a fresh game. Their totals differ in format: the
// entrance shows two decimals, the departure none.
TEST_F(BoothPanelSceneTest, EachPanelShowsItsFirstBooth) {
    struct Case {
        const char* booth;
        const char* layer;
        const char* total;
    };
    const Case cases[] = {
        {"F_Entrance_0", "panel_Entrance", "20.00/min"},
        {"F_Departure_0", "panel_Departure", "20/min"},
    };
    for (const Case& c : cases) {
        OpenPanel(c.booth);
        const nlohmann::json texts = Shown(c.layer)["texts"];
        EXPECT_EQ(texts["text_booths_value"], "1/5") << c.layer;
        EXPECT_EQ(texts["text_workersPerMin_value"], c.total) << c.layer;
        EXPECT_EQ(texts["text_boothPrice"], "<sprite=0> 2 500") << c.layer;
        EXPECT_EQ(texts["card_0/text_idx"], "1") << c.layer;
        EXPECT_EQ(texts["card_0/text_lvl"], "Level 0") << c.layer;
        EXPECT_EQ(texts["card_0/text_workersIncoming"], "20/min") << c.layer;
        EXPECT_EQ(texts["card_0/text_UpgradePrice"], "<sprite=0> 50") << c.layer;
        EXPECT_FALSE(texts.contains("card_1/text_idx")) << "one card per bought booth";
        // The next round taps a booth in the scene, so this panel is closed and given time to
        // leave first.
        ASSERT_TRUE(ui.Press("button_close").ok);
        ui.Wait(0.6);
    }
}

// With 49 coins the first level, priced at 50, is one coin out of reach, and the 2 500 booth far
// more so.
TEST_F(BoothPanelSceneTest, AnUnaffordableBoothOrLevelIsNotBought) {
    db().money = 49.0;
    OpenPanel();
    EXPECT_EQ(Panel()["buttons"]["button_buyBooth"]["interactable"], false);
    EXPECT_EQ(Panel()["buttons"]["card_0/button_upgrade"]["interactable"], false);
    EXPECT_FALSE(ui.Press("button_buyBooth").ok);
    // Holding the button for a second must not buy a level either.
    EXPECT_FALSE(ui.Hold("card_0/button_upgrade", 1.0).ok);
    EXPECT_EQ(UI_Panel_Entrance::Instance()->boothsBuyed, 1);
    EXPECT_EQ(entrance(0).speedLvl, 0);
    EXPECT_EQ(db().money, 49.0);
}

// Booth 0 is there from the start, so the loop buys booths 1 to 4, and each must be active right
// after its press.
TEST_F(BoothPanelSceneTest, BoothsAreBoughtUpToFive) {
    db().AddMoney(1e10);
    OpenPanel();
    for (int b = 1; b < 5; ++b) {
        ASSERT_TRUE(ui.Press("button_buyBooth").ok) << b;
        EXPECT_TRUE(entrance(b).active) << b;
    }
    // Each booth costs a hundred times the one before, from 2 500 up to 2.5 billion. All the
    // amounts are whole numbers that a double holds exactly, so plain equality works.
    EXPECT_EQ(db().money, 1e10 - 2500 - 250000 - 25000000 - 2500000000.0);
    const nlohmann::json panel = Panel();
    EXPECT_EQ(panel["texts"]["text_booths_value"], "5/5");
    EXPECT_FALSE(panel["buttons"].contains("button_buyBooth")) << "the buy card hides";
    EXPECT_EQ(panel["texts"]["card_4/text_idx"], "5");
    EXPECT_EQ(panel["texts"]["text_workersPerMin_value"], "250.00/min");
}

// Starting at level 48 leaves two upgrades: 49 must still look ordinary, and 50 must swap the
// price for MAX and switch the button off.
TEST_F(BoothPanelSceneTest, SpeedUpgradesStopAtFifty) {
    db().AddMoney(1e12);
    entrance(0).speedLvl = 48;
    // The level was written straight into the field, so the rate that depends on it has to be
    // refreshed by hand.
    entrance(0).UpdateWorkersPerMin();
    OpenPanel();
    ASSERT_TRUE(ui.Press("card_0/button_upgrade").ok);
    EXPECT_EQ(Panel()["texts"]["card_0/text_lvl"], "Level 49");
    EXPECT_FALSE(Panel()["texts"].contains("card_0/text_checkmark_upgrade_max"));
    ASSERT_TRUE(ui.Press("card_0/button_upgrade").ok);
    const nlohmann::json panel = Panel();
    EXPECT_EQ(panel["texts"]["card_0/text_lvl"], "Level 50");
    EXPECT_EQ(panel["texts"]["card_0/text_checkmark_upgrade_max"], "MAX");
    EXPECT_FALSE(panel["texts"].contains("card_0/text_UpgradePrice"));
    EXPECT_EQ(panel["buttons"]["card_0/button_upgrade"]["interactable"], false);
    EXPECT_EQ(panel["texts"]["card_0/text_workersIncoming"], "120/min");
    // The balance still covers many more levels, so a refusal from here on is due to the limit and
    // not to the price.
    const double money = db().money;
    EXPECT_FALSE(ui.Press("card_0/button_upgrade").ok);
    EXPECT_EQ(entrance(0).speedLvl, 50);
    EXPECT_EQ(db().money, money);
}

// The cases sit on both sides of each threshold: 2 is still normal and 3 yellow, 5 is still yellow
// and 6 red.
TEST_F(BoothPanelSceneTest, TheQueueTintTurnsAtThreeAndSix) {
    struct Case {
        int waiting;
        // A pointer to member, so the expected tint is read from the card under test and follows
        // whatever colours the scene gives it.
        Vec4 UI_Card_Booth::*color;
    };
    const Case cases[] = {{0, &UI_Card_Booth::color_normal}, {2, &UI_Card_Booth::color_normal},
                          {3, &UI_Card_Booth::color_yellow}, {5, &UI_Card_Booth::color_yellow},
                          {6, &UI_Card_Booth::color_red},    {9, &UI_Card_Booth::color_red}};
    OpenPanel();
    GameObject* card = Element("panel_Entrance", "card_0");
    ASSERT_NE(card, nullptr);
    const UI_Card_Booth& c = *card->GetComponent<UI_Card_Booth>();
    for (const Case& k : cases) {
        // Stand-ins for queued workers: the card reads the queue's length.
        entrance(0).workersInLine.assign(static_cast<std::size_t>(k.waiting), Ref<F_Worker>());
        // Gives the card time to pick up the new queue length before its text and tint are read.
        ui.Wait(0.5);
        EXPECT_EQ(Panel()["texts"]["card_0/text_WorkersInQueue"], std::to_string(k.waiting));
        EXPECT_EQ(c.img_workersInQueue->color, c.*k.color) << k.waiting;
    }
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// A saved game with three entrance booths and an unreadable departure count.
class BoothPanelLoadTest : public MainSceneFixture {};

// The record has to be stored before Build, so that the scene loads from it. Three entrance booths
// come back as three, while 40 departure booths are cut to 5.
TEST_F(BoothPanelLoadTest, ASavedCountBringsItsBoothsAndCards) {
    Dt record;
    record.e_boothsBuyed = 3;
    record.d_boothsBuyed = 40;
    StoreRecord(record);
    Build();
    RunFor(1.1f);
    const DataBase& db = *DataBase::Instance();
    const UI_Panel_Entrance& entrances = *UI_Panel_Entrance::Instance();
    EXPECT_EQ(entrances.boothsBuyed, 3);
    EXPECT_EQ(entrances.cards.size(), 3u);
    // All five entrance objects exist whatever was saved; the active flag alone tells bought
    // booths, 0 to 2 here, from the rest.
    for (int b = 0; b < 5; ++b)
        EXPECT_EQ(db.entrances[static_cast<std::size_t>(b)]->active, b < 3) << b;
    EXPECT_EQ(UI_Panel_Departure::Instance()->boothsBuyed, 5) << "a count past five is five";
    EXPECT_EQ(UI_Panel_Departure::Instance()->cards.size(), 5u);
}

}  // namespace
}  // namespace tw
