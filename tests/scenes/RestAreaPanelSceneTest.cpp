// The rest-area panel in the real MainScene, bought from as a player buys,
// and the area serving workers once it has a machine.
#include <gtest/gtest.h>

#include "MainSceneUiFixture.h"
#include "factory/F_Office.h"
#include "factory/F_RestArea_0.h"
#include "state/DataBase.h"
#include "ui/UI_Panel_RestArea.h"

namespace tw {
namespace {

// Buttons are pressed through ui as a player would, and the outcome is checked twice: in the
// DataBase, and in the texts and buttons of the panel as dumped. Each Panel() call takes a new
// dump, so a copy kept in a test goes stale after the next press.
class RestAreaPanelSceneTest : public MainSceneUiFixture {
protected:
    DataBase& db() { return *DataBase::Instance(); }
    UI_Panel_RestArea& panel() { return *UI_Panel_RestArea::Instance(); }
    nlohmann::json Panel() { return Shown("panel_RestArea"); }
    bool Interactable(const std::string& button) {
        // For a button missing from the dump the lookup gives null and get<bool>() throws, so ask
        // ShownButton() first about one that may be hidden.
        return Panel()["buttons"][button]["interactable"].get<bool>();
    }
    bool ShownButton(const std::string& button) { return Panel()["buttons"].contains(button); }
    // Opened, and slid in: a press lands where the button rests.
    void OpenArea(int area) {
        ui.Open("RestArea", area);
        ui.Wait(0.6);
    }
    void BuildProducers(int count) {
        F_Office& office = *F_Office::Instance();
        // Starts at the number already built, so producers are only added and a count that is
        // already reached adds none. The built flag of each is set before AddProducer() is called
        // for it.
        for (int p = office.buildedProducersInt; p < count; ++p) {
            office.buildedProducers[static_cast<std::size_t>(p)] = 1;
            office.AddProducer(p);
        }
        ui.Wait(0.2);
    }
};

TEST_F(RestAreaPanelSceneTest, ATapShowsTheAreaWithoutMachines) {
    // Far more than the 300 a machine costs, so the upgrade buttons are off for want of a machine
    // and not for want of money.
    db().AddMoney(1e6);
    ASSERT_EQ(ui.Tap("F_RestArea_0").text, "tap F_RestArea_0: shown panel_RestArea");
    ui.Wait(0.6);
    const nlohmann::json texts = Panel()["texts"];
    EXPECT_EQ(texts["text_areaName"], "Rest area 1");
    EXPECT_EQ(texts["text_c0_level"], "Level 1");
    EXPECT_EQ(texts["text_c0_maxLevel"], "Max. level 100");
    EXPECT_EQ(texts["text_c3_level"], "Level 1");
    EXPECT_EQ(texts["text_c3_maxLevel"], "Max. level 8");
    EXPECT_EQ(texts["text_c0_vMachines"], "0/4");
    EXPECT_EQ(texts["text_c0_maxQueue"], "1");
    EXPECT_EQ(texts["text_c0_duration"], "9.92s");
    EXPECT_EQ(texts["text_c2_price"], "<sprite=0> 300");
    EXPECT_FALSE(Interactable("button_upgrade_lvl")) << "no machine, no level";
    EXPECT_FALSE(Interactable("button_upgrade_queue")) << "no machine, no queue";
    EXPECT_TRUE(texts.contains("text_c1_price")) << "its price still shows";
    EXPECT_TRUE(Interactable("button_buy"));
    EXPECT_FALSE(ui.Press("button_upgrade_lvl").ok);
    EXPECT_EQ(db().restArea_lvl[0], 1);
}

TEST_F(RestAreaPanelSceneTest, MachinesOpenTheUpgradesUpToTheFourth) {
    db().AddMoney(1e9);
    OpenArea(0);
    ASSERT_TRUE(ui.Press("button_buy").ok);
    // The first machine costs 300. Whole numbers of this size are exact in a double, so the sums
    // can be compared with ==.
    EXPECT_EQ(db().money, 1e9 - 300);
    EXPECT_EQ(Panel()["texts"]["text_c0_vMachines"], "1/4");
    EXPECT_TRUE(Interactable("button_upgrade_lvl"));
    EXPECT_TRUE(Interactable("button_upgrade_queue"));
    ASSERT_TRUE(ui.Press("button_upgrade_lvl").ok);
    EXPECT_EQ(Panel()["texts"]["text_c0_level"], "Level 2");
    // Level 2 takes 0.08 s off the 9.92 s of level 1.
    EXPECT_EQ(Panel()["texts"]["text_c0_duration"], "9.84s");
    ASSERT_TRUE(ui.Press("button_upgrade_queue").ok);
    EXPECT_EQ(Panel()["texts"]["text_c3_level"], "Level 2");
    EXPECT_EQ(Panel()["sliders"]["slider_lvl_queue"]["value"], 2);
    // m is the number of machines owned after the press. One was bought above, so three presses
    // reach the limit of four.
    for (int m = 2; m <= 4; ++m) {
        ASSERT_TRUE(ui.Press("button_buy").ok) << m;
    }
    EXPECT_EQ(db().restArea_machines[0], 4);
    const nlohmann::json texts = Panel()["texts"];
    EXPECT_FALSE(Interactable("button_buy"));
    EXPECT_EQ(texts["text_checkmark_machines_max"], "MAX");
    EXPECT_FALSE(texts.contains("text_c2_price"));
    EXPECT_EQ(panel().vendingPrice, 300000.0) << "the price keeps its last value";
    // Read after all purchases, so that it shows the refused fifth press took nothing.
    const double money = db().money;
    EXPECT_FALSE(ui.Press("button_buy").ok);
    EXPECT_EQ(db().money, money);
}

// A machine costs ten times as much in each further area.
TEST_F(RestAreaPanelSceneTest, FurtherAreasPriceTheirMachinesHigher) {
    const DataBase& d = db();
    for (int machines = 0; machines < 4; ++machines) {
        // Area 2 is two areas beyond area 0, so the factor is 10 x 10 = 100 for each count of
        // machines owned. The first machine therefore goes from 300 to the 30 000 shown below.
        EXPECT_EQ(UI_Panel_RestArea::VendingPrice(d, 2, machines),
                  100.0 * UI_Panel_RestArea::VendingPrice(d, 0, machines))
            << machines;
    }
    OpenArea(2);
    EXPECT_EQ(Panel()["texts"]["text_c2_price"], "<sprite=0> 30 000");
    EXPECT_EQ(Panel()["texts"]["text_areaName"], "Rest area 3");
}

TEST_F(RestAreaPanelSceneTest, TheArrowsStepOnlyToAreasTheHallReached) {
    OpenArea(0);
    EXPECT_FALSE(ShownButton("button_nextP")) << "area 1 waits for three producers";
    EXPECT_FALSE(ShownButton("button_previousP"));
    // Five lies between the two limits: it passes the three producers area 1 waits for but not the
    // six of area 2. So the next arrow shows on the first area and is gone on the second.
    BuildProducers(5);
    OpenArea(0);
    EXPECT_TRUE(ShownButton("button_nextP"));
    ASSERT_TRUE(ui.Press("button_nextP").ok);
    EXPECT_EQ(panel().idx, 1);
    EXPECT_EQ(Panel()["texts"]["text_areaName"], "Rest area 2");
    EXPECT_FALSE(ShownButton("button_nextP")) << "area 2 waits for six producers";
    EXPECT_TRUE(ShownButton("button_previousP"));
    ASSERT_TRUE(ui.Press("button_previousP").ok);
    EXPECT_EQ(panel().idx, 0);
}

TEST_F(RestAreaPanelSceneTest, AnUnaffordableMachineIsNotBought) {
    // One short of the price of 300. The sum is assigned and not added, so the money a new game
    // starts with plays no part.
    db().money = 299.0;
    OpenArea(0);
    EXPECT_FALSE(Interactable("button_buy"));
    EXPECT_FALSE(ui.Press("button_buy").ok);
    EXPECT_EQ(db().restArea_machines[0], 0);
    EXPECT_EQ(db().money, 299.0);
}

// Bought through the panel, the first area's machine serves resting workers.
TEST_F(RestAreaPanelSceneTest, AMachineBoughtServesWorkers) {
    db().AddMoney(1e6);
    OpenArea(0);
    ASSERT_TRUE(ui.Press("button_buy").ok);
    ASSERT_TRUE(ui.Press("button_close").ok);
    const F_RestArea_0& area = *db().rest_areas[0];
    bool served = false;
    // 600 steps of 0.5 s are the five minutes named below, and the loop ends at the first sign of
    // progress. One service takes 9.92 s at level 1 according to the panel, so looking twice a
    // second does not miss it.
    for (int i = 0; i < 600 && !served; ++i) {
        ui.Wait(0.5);
        served = area.progressFill[0] > 0.0f;
    }
    EXPECT_TRUE(served) << "no worker was served in five minutes";
}

}  // namespace
}  // namespace tw
