// The office panel in the real MainScene, driven through the interface
// commands: the card order rule, building producer 1 (hall, seller, workers,
// analytics) and the rating prompt on closing.
#include <gtest/gtest.h>

#include "MainSceneUiFixture.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "factory/MapController.h"
#include "platform/input/InputState.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "state/DataBase.h"
#include "ui/UI_Card_Producer.h"
#include "ui/UI_Panel_Office.h"

namespace tw {
namespace {

// Opens and closes the office as a player does, but sets the balance directly, so that a test can
// place it just below, at or far above a price.
class MainSceneOfficePanelTest : public MainSceneUiFixture {
protected:
    // The base fixture and the recorder member are both constructed before this body runs, so the
    // recorder takes the place of whatever analytics service was set until then.
    MainSceneOfficePanelTest() { Services::Get().analytics = &analytics; }

    DataBase& db() { return *DataBase::Instance(); }
    F_Office& office() { return *F_Office::Instance(); }
    nlohmann::json Panel() { return Shown("panel_Office"); }
    // Gives paths such as "card_1/button_buy". The same string serves as the path of a press and
    // as the key in the panel's dump.
    static std::string Card(int p, const char* child) {
        return "card_" + std::to_string(p) + "/" + child;
    }
    void OpenOffice() {
        ASSERT_EQ(ui.Tap("F_Office").text, "tap F_Office: shown panel_Office");
        ui.Wait(0.5);
    }
    // The wait covers the delayed hide. Until it has passed, a tap on the office would be refused
    // and the next OpenOffice would fail.
    void CloseOffice() {
        ASSERT_TRUE(ui.Press("panel_Office/button_close").ok);
        ui.Wait(0.6);
    }
    UiButton& ButtonOf(int p) {
        return *Element("panel_Office", Card(p, "button_buy"))->GetComponent<UiButton>();
    }
    // Reaches the amount through AddMoney by adding the difference: from 200 to 50 it adds -150.
    void SetMoney(double money) { db().AddMoney(money - db().money); }
    // Where the office is on the screen, the camera where the player left it.
    Vec2 OfficeOnScreen() {
        const Collider& box = *scene.Find("Office")->GetComponentInChildren<Collider>();
        // The fourth component is 1 so that the matrix applies the object's position as well as
        // its rotation and scale.
        const Vec3 centre =
            Vec3(box.gameObject().transform().LocalToWorld() * Vec4(box.center, 1.0f));
        return scene.camera().WorldToScreenPoint(centre, scene.input().screenSize);
    }

    RecordingAnalytics analytics;
};

TEST_F(MainSceneOfficePanelTest, OnlyTheNextProducerCanBeBuilt) {
    // Producer 0 stands from the start. Marking 1 to 3 as built makes four, so producer 4 is the
    // next in order.
    for (int p = 1; p < 4; ++p) {
        office().buildedProducers[static_cast<std::size_t>(p)] = 1;
        office().AddProducer(p);
    }
    // Far more than any price needed here, so a refusal can only come from the order of the cards.
    SetMoney(1e30);
    OpenOffice();
    for (int p = 0; p < 4; ++p) {
        ASSERT_TRUE(ui.Press(Card(p, "button_buy")).text.find("not interactable") !=
                    std::string::npos)
            << p;
        const nlohmann::json texts = Panel()["texts"];
        EXPECT_EQ(texts[Card(p, "text_built")], "Built") << p;
        EXPECT_FALSE(texts.contains(Card(p, "text_price"))) << p;
    }
    // Runs downwards on purpose: the later producers have to be refused while 4 is still missing.
    // Upwards, buying 4 would make 5 the next one, and its card would no longer be refused.
    for (int p = DataBase::kProducers - 1; p >= 4; --p) {
        EXPECT_EQ(ButtonOf(p).interactable, p == 4) << p;
        EXPECT_EQ(ui.Press(Card(p, "button_buy")).ok, p == 4) << p;
    }
    EXPECT_EQ(office().buildedProducersInt, 5);
    EXPECT_EQ(office().buildedProducers[5], 0);
    EXPECT_DOUBLE_EQ(db().money, 1e30 - db().producer_price[4]);
}

TEST_F(MainSceneOfficePanelTest, APriceTheBalanceCannotPayChangesNothing) {
    const double price = db().producer_price[1];
    // One short of the price is refused, and the exact price, set further down, is enough.
    SetMoney(price - 1.0);
    OpenOffice();
    EXPECT_EQ(Panel()["buttons"][Card(1, "button_buy")]["interactable"], false);
    EXPECT_FALSE(ui.Press(Card(1, "button_buy")).ok);
    EXPECT_EQ(office().buildedProducersInt, 1);
    EXPECT_DOUBLE_EQ(db().money, price - 1.0);
    EXPECT_FALSE(db().producers[1]->gameObject().activeSelf());
    // The card rechecks its button every second while the panel shows.
    SetMoney(price);
    ui.Wait(1.0);
    EXPECT_EQ(Panel()["buttons"][Card(1, "button_buy")]["interactable"], true);
}

TEST_F(MainSceneOfficePanelTest, BuildingProducerOneGrowsTheHallAndItGetsWorkers) {
    MapController& map = *MapController::Instance();
    const Vec3 wallBefore = map.wall_left->transform().Position();
    // Exactly the price, so the balance has to be 0 after the purchase.
    SetMoney(db().producer_price[1]);
    OpenOffice();
    EXPECT_EQ(Panel()["texts"][Card(1, "text_price")], "<sprite=0> 18 000");
    ASSERT_TRUE(ui.Press(Card(1, "button_buy")).ok);
    EXPECT_EQ(office().buildedProducersInt, 2);
    EXPECT_EQ(office().buildedProducers[1], 1);
    EXPECT_DOUBLE_EQ(db().money, 0.0);
    F_Producer& built = *db().producers[1];
    EXPECT_TRUE(built.gameObject().activeSelf());
    EXPECT_NE(map.wall_left->transform().Position(), wallBefore) << "the hall grew";
    EXPECT_EQ(map.carProdSeller->transform().Position(),
              map.carProdSeller_targets[1]->transform().Position());
    EXPECT_EQ(Panel()["texts"][Card(1, "text_built")], "Built");
    EXPECT_EQ(Panel()["buttons"][Card(1, "button_buy")]["interactable"], false);
    // Stops the test if nothing was recorded, since the next line reads the first event. That
    // event's 00:01 is prestige 0 and producer 1.
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].id, "Producer_Build:00:01");
    // The new producer's lines fill with workers and it adds its part.
    CloseOffice();
    // Ends as soon as the first part is counted; 240 is only the upper limit. A part shows that
    // the new line works as a whole, which the active object alone would not.
    ASSERT_TRUE(RunUntil([&] { return built.producedParts > 0.0; }, 240.0f));
}

// The hall grows twice around the office (producers 1 and 2): a player finds
// it where it stood, in view and free of the interface, and a tap there opens it.
TEST_F(MainSceneOfficePanelTest, TheOfficeStaysWhereThePlayerFoundItAsTheHallGrows) {
    const Vec2 found = OfficeOnScreen();
    for (int p : {1, 2}) {
        SetMoney(db().producer_price[static_cast<std::size_t>(p)]);
        OpenOffice();
        ASSERT_TRUE(ui.Press(Card(p, "button_buy")).ok) << p;
        CloseOffice();
        // Closing the office after a build brings up the rating prompt. It has to be gone before
        // the office is looked for and tapped again.
        windows().Panel_Rate_Close();
        ui.Wait(0.6);
        const Vec2 now = OfficeOnScreen();
        // Measured against the place before the first build, not the one before this pass, so that
        // small shifts cannot add up unnoticed over the two builds.
        EXPECT_LT(glm::distance(now, found), 1.0f) << "after producer " << p;
        EXPECT_TRUE((UiBox{Vec2(0.0f), scene.input().screenSize}.Contains(now))) << p;
        // A negative result means that no interface element lies at that point, so a tap there
        // reaches the building.
        EXPECT_LT(scene.ui().FrontNodeAt(now), 0) << "under the interface after producer " << p;
        OpenOffice();
        CloseOffice();
    }
}

// Three closings: without a build there is no prompt, after a build there is one, and the third
// shows that a build counts for one closing only. The prompt takes the second place, with index 5.
TEST_F(MainSceneOfficePanelTest, ClosingAfterABuildAsksForARatingOnce) {
    SetMoney(db().producer_price[1]);
    OpenOffice();
    CloseOffice();
    EXPECT_EQ(ui.ShownPanels(), "no panel") << "nothing built, no prompt";
    OpenOffice();
    ASSERT_TRUE(ui.Press(Card(1, "button_buy")).ok);
    CloseOffice();
    EXPECT_EQ(ui.ShownPanels(), "panel_Rate");
    EXPECT_EQ(windows().openedPanel_2_IDX, 5);
    windows().Panel_Rate_Close();
    ui.Wait(0.6);
    OpenOffice();
    CloseOffice();
    EXPECT_EQ(ui.ShownPanels(), "no panel");
}

TEST_F(MainSceneOfficePanelTest, TheRatingPromptRule) {
    struct Case {
        int rated, canceled, prestige;
        bool built, due;
    };
    // A prompt needs a build and no rating given so far. The refusals allowed grow with prestige:
    // at prestige 0 two still permit a prompt and three do not, while at prestige 3 three permit
    // it and four do not.
    const Case cases[] = {
        {0, 0, 0, true, true},  {0, 0, 0, false, false}, {1, 0, 0, true, false},
        {0, 2, 0, true, true},  {0, 3, 0, true, false},  {0, 3, 3, true, true},
        {0, 4, 3, true, false},
    };
    UI_Panel_Office& panel = *UI_Panel_Office::Instance();
    for (const Case& c : cases) {
        // RatingDue gets the counts as arguments but reads the build from the panel itself, so it
        // has to be set before each call.
        panel.producerBuyed = c.built;
        EXPECT_EQ(panel.RatingDue(c.rated, c.canceled, c.prestige), c.due)
            << c.rated << " " << c.canceled << " " << c.prestige << " " << c.built;
    }
}

TEST_F(MainSceneOfficePanelTest, TheBuildEventNamesPrestigeAndProducerInTwoDigits) {
    EXPECT_EQ(UI_Card_Producer::BuildEventName(0, 3), "Producer_Build:00:03");
    EXPECT_EQ(UI_Card_Producer::BuildEventName(12, 8), "Producer_Build:12:08");
}

}  // namespace
}  // namespace tw
