// The three tutorials in the real MainScene from a new game, driven through
// the interface commands as a new player plays them: what answers a tap at
// each step, the step each action starts, the locked buttons, the dialogue,
// the hands, and a game quit in the middle.
#include <gtest/gtest.h>

#include "MainSceneUiFixture.h"
#include "factory/F_PV_Cell.h"
#include "platform/services/RecordingAnalytics.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"
#include "ui/PanelTexts.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {
namespace {

// Unlike the other scene tests, this fixture passes Tutorial::Play, so the base constructor builds
// a new game with the start tutorial running and then waits 1.1 s. A test body therefore begins at
// step 0 with the dialogue already up. The helpers read the step number straight from the panel
// object, but the visible state from the interface dump.
class MainSceneTutorialTest : public MainSceneUiFixture {
protected:
    MainSceneTutorialTest() : MainSceneUiFixture(Tutorial::Play) {}

    UI_Panel_Tutorial& tutorial() { return *UI_Panel_Tutorial::Instance(); }
    int Step() { return tutorial().tutorialStep_start; }
    double Time() { return Dump()["time"].get<double>(); }
    // Returns an empty string when the dialogue is hidden. Without that check, indexing the null
    // constant JSON value would throw instead of giving a readable mismatch.
    std::string Message() {
        const nlohmann::json layer = Shown("Tutorial");
        return layer.is_null() ? "" : layer["texts"]["text_message"].get<std::string>();
    }
    // Asks for activeInHierarchy, so a hand whose parent is switched off counts as hidden. An
    // index outside the list throws.
    bool HandShown(int hand) { return tutorial().tutorialHands.at(hand)->activeInHierarchy(); }
    // Waits for exactly this step. A step that starts and ends between two checks would be missed
    // and the wait would run to its limit, so use it for steps where the tutorial stays a while.
    bool AtStepWithin(int step, float seconds) {
        return RunUntil([&] { return Step() == step; }, seconds);
    }
    // Adds to the balance rather than setting it, so repeated calls pile up. The start tutorial
    // test has to empty the balance again before its last step.
    void Rich() { DataBase::Instance()->AddMoney(1e9); }
    // A tap the step does not ask for opens nothing and moves nothing on.
    void TapsDoNothing(std::initializer_list<const char*> buildings, int step) {
        // Both the reply and the step are checked after every single tap, so a failure names the
        // building that answered when it should not.
        for (const char* building : buildings) {
            EXPECT_EQ(ui.Tap(building).text, std::string("tap ") + building + ": nothing opened")
                << "at step " << step;
            EXPECT_EQ(Step(), step) << building;
        }
    }
    // Presses the dialogue's button once the half-second lock of the last press is over.
    void Next() {
        // The wait of 0.6 s is just longer than the lock. A failed ASSERT leaves this helper but
        // not the calling test, which is why callers check the step themselves afterwards.
        ui.Wait(0.6);
        ASSERT_TRUE(ui.Press("button_next").ok) << "at step " << Step();
    }
    // At the step that asks for the tap on `building`: opens its panel, buys
    // `purchases` times and closes it, checking the steps on the way and that
    // the close button stays locked until the purchases are made.
    void Panel(const char* building, const std::string& layer, const std::string& buy,
               int purchases) {
        // A panel visit takes three steps: opening it, making the last purchase and closing it.
        // For the departure booth that is 11 to 12 on the tap, 13 on the fifth upgrade and 14 on
        // the close.
        const int first = Step();
        ASSERT_TRUE(ui.Tap(building).ok);
        ASSERT_FALSE(Shown(layer).is_null()) << building << " at step " << first;
        EXPECT_EQ(Step(), first + 1) << building;
        Buy(layer, buy, purchases);
        EXPECT_TRUE(ui.Press(layer + "/button_close").ok) << layer;
        EXPECT_EQ(Step(), first + 3) << layer << " closed";
        ui.Wait(0.6);
    }
    // Expects the panel to be open already and leaves it open, so it also serves visits that do
    // not follow the pattern of Panel(). The close button is tried first, while no purchase has
    // been made.
    void Buy(const std::string& layer, const std::string& buy, int purchases) {
        const int counting = Step();
        EXPECT_FALSE(ui.Press(layer + "/button_close").ok) << layer << ": closed before buying";
        Rich();
        // Gives the panel time to finish sliding in and its buttons time to react to the new money
        // before the first press.
        ui.Wait(0.6);
        for (int i = 1; i <= purchases; ++i) {
            ASSERT_TRUE(ui.Press(layer + "/" + buy).ok) << layer << " " << i;
            // The step holds through all but the last purchase. With five purchases starting at
            // step 12, the first four leave it at 12 and the fifth makes it 13.
            EXPECT_EQ(Step(), counting + (i < purchases ? 0 : 1)) << layer << " purchase " << i;
        }
    }
};

// One long run through every step, because each part starts from the step, money and open panels
// the part before it left behind. An ASSERT guards the places where going on would make no sense.
TEST_F(MainSceneTutorialTest, TheStartTutorialPlaysStepByStepAndEndsWithTheGameOpen) {
    // The camera is held by reference and its position by value, so the end of the test can
    // compare where the camera is then with where it began.
    const Transform& camera = scene.Find("Main Camera")->transform();
    const Vec3 startView = camera.Position();
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Message(), Translated("tutorial_start_0"));
    EXPECT_TRUE(Shown("HUD").is_null()) << "the HUD waits";
    TapsDoNothing({"F_Producer_0", "F_Entrance_0", "F_Office", "Parking_Sign"}, 0);
    EXPECT_EQ(Step(), 0);

    ASSERT_TRUE(ui.Press("button_next").ok);
    EXPECT_EQ(Step(), 1);
    EXPECT_FALSE(ui.Press("button_next").ok) << "no press moves step 1 on: the button hides";
    ASSERT_TRUE(AtStepWithin(2, 30.0f)) << "the first car brings its worker";
    ASSERT_TRUE(RunUntil([&] { return bool(tutorial().firstWorker); }, 1.0f))
        << "its worker is the one followed";
    // Steps 2 to 6 pass without a press, driven by the worker's progress and the first sale, so
    // the test just lets the game run.
    ASSERT_TRUE(AtStepWithin(6, 60.0f))
        << "followed to its work, then a body sold; at step " << Step();
    EXPECT_FALSE(Shown("HUD").is_null()) << "the money shows with the first sale";

    Next();
    EXPECT_EQ(Step(), 7);
    // The command reports that the button took the press, not that the tutorial moved. The step
    // check below is what shows that the lock swallowed it.
    EXPECT_TRUE(ui.Press("button_next").ok);
    EXPECT_EQ(Step(), 7) << "a second press within half a second is ignored";
    Next();
    EXPECT_EQ(Step(), 8);
    TapsDoNothing({"F_Departure_0", "F_Producer_0", "F_Office", "F_RestArea_0"}, 8);
    ui.Wait(1.5);  // the camera swings over to the booth
    EXPECT_TRUE(ui.Tap("F_Entrance_0").ok);
    EXPECT_EQ(Step(), 9);
    ui.Wait(0.6);
    EXPECT_LT(Time(), 60.0) << "the first purchase is reachable within the first minute";
    EXPECT_EQ(Shown("panel_Entrance")["buttons"]["card_0/button_upgrade"]["interactable"], true)
        << "and affordable: the first sale and the start money together";
    EXPECT_TRUE(HandShown(0)) << "the hand points at the speed upgrade";

    EXPECT_FALSE(ui.Press("panel_Entrance/button_close").ok) << "locked until the upgrades";
    // The back key still closes it, and the booth opens it again.
    ASSERT_TRUE(ui.Back().ok);
    ui.Wait(0.6);
    ASSERT_TRUE(Shown("panel_Entrance").is_null());
    ASSERT_TRUE(ui.Tap("F_Entrance_0").ok);
    ASSERT_FALSE(Shown("panel_Entrance").is_null());
    EXPECT_EQ(Step(), 9) << "opening again starts nothing new";
    // The panel is already open at step 9, so Buy() is called directly instead of Panel(). The
    // fifth upgrade brings step 10 and the close below brings step 11.
    Buy("panel_Entrance", "card_0/button_upgrade", 5);
    EXPECT_TRUE(HandShown(5)) << "the hand moves to the close button";
    EXPECT_TRUE(ui.Press("panel_Entrance/button_close").ok);
    EXPECT_EQ(Step(), 11);
    ui.Wait(0.6);

    TapsDoNothing({"F_Entrance_0", "F_Producer_0"}, 11);
    Panel("F_Departure_0", "panel_Departure", "card_0/button_upgrade", 5);
    Panel("F_Producer_0", "panel_Producer", "button_upgradeLvl", 5);
    ASSERT_EQ(Step(), 17);

    // The parking visit has two purchases with dialogue between them, so it is spelled out here:
    // the tap gives step 18, the lot upgrade 19, two dialogue presses 21, the booth upgrade 22 and
    // the close 23.
    ASSERT_TRUE(ui.Tap("Parking_Sign").ok);
    Buy("panel_Parking", "button_upgrade", 1);
    EXPECT_EQ(Step(), 19);
    Next();
    EXPECT_EQ(Step(), 20) << "one press moves 19 on to 20, not further";
    Next();
    Buy("panel_Parking", "button_upgradeBooth", 1);
    EXPECT_TRUE(ui.Press("panel_Parking/button_close").ok);
    EXPECT_EQ(Step(), 23);
    ui.Wait(0.6);

    // The step stays at 23 until the last of the cells has been cleaned. Each cell is waited for
    // until it is dirty, since the test is about a tap that cleans it.
    for (int cell = 0; cell < UI_Panel_Tutorial::kCellsToClean; ++cell) {
        EXPECT_EQ(Step(), 23) << "before cell " << cell;
        const std::string name = "F_PV_Cell_" + std::to_string(cell);
        const F_PV_Cell& pv = *scene.Find(name)->GetComponent<F_PV_Cell>();
        ASSERT_TRUE(RunUntil([&] { return pv.dirty; }, 120.0f)) << name;
        EXPECT_TRUE(ui.Tap(name).ok) << name;
        EXPECT_FALSE(pv.dirty) << name << " cleaned";
    }
    EXPECT_EQ(Step(), 24);
    DataBase::Instance()->RemoveMoney(DataBase::Instance()->money);  // no office tutorial yet
    Next();
    EXPECT_EQ(Step(), UI_Panel_Tutorial::kFinished);
    EXPECT_FALSE(Shown("HUD").is_null());
    ui.Wait(1.5);
    EXPECT_LT(glm::distance(camera.Position(), startView), 0.01f)
        << "the view the game started with, not the solar roof";
    // The money comes back once the camera check is done, so that the other two tutorials cannot
    // start before it. Both then start together and share one dialogue, which shows the prestige
    // text, yet the tap on the office still moves the office tutorial on.
    DataBase::Instance()->AddMoney(1e10);
    ui.Wait(2.5);
    EXPECT_EQ(tutorial().tutorialStep_office, 0) << "the money covers the second producer";
    EXPECT_EQ(Message(), Translated("tutorial_prestige_0")) << "and the first prestige";
    EXPECT_EQ(ui.Tap("F_Office").text, "tap F_Office: shown panel_Office") << "the game is open";
    EXPECT_EQ(tutorial().tutorialStep_office, 1);
}

// Launches of the game on one store, as a player starts it again and again.
class TutorialRelaunchTest : public MainSceneFixture {
protected:
    // The recorder is installed before any launch and belongs to the fixture, so it collects the
    // events of all launches in a test.
    TutorialRelaunchTest() { Services::Get().analytics = &analytics; }
    ~TutorialRelaunchTest() override {
        // Runs while the recorder and the interface commands still exist, since members are
        // destroyed after this body. After Quit() there is no scene left to tear down.
        if (game_) game_->TearDown();
    }
    // A scene that is still running is torn down without a quit notice, so call Quit() first when
    // the test is about what a quit saves. References returned by an earlier launch are no longer
    // valid after this.
    UI_Panel_Tutorial& Launch() {
        if (game_) game_->TearDown();
        game_ = std::make_unique<Scene>(SceneSettings{"MainScene", 7});
        MainSceneBuilder::FromData(DataDir()).Build(*game_);
        ui_ = std::make_unique<UiCommands>(*game_, kFrame);
        ui_->Wait(1.1);
        return *UI_Panel_Tutorial::Instance();
    }
    void Quit() {
        // The notice has to come while the components are still alive, because they are what
        // reacts to it. Afterwards ui_ still belongs to the destroyed scene and must not be used
        // until the next Launch().
        game_->NotifyQuit();
        game_->TearDown();
        game_.reset();
    }
    int Reported(const std::string& id) const {
        int n = 0;
        for (const RecordingAnalytics::Event& e : analytics.events) n += e.id == id;
        return n;
    }

    RecordingAnalytics analytics;
    std::unique_ptr<Scene> game_;
    std::unique_ptr<UiCommands> ui_;
};

TEST_F(TutorialRelaunchTest, AGameQuitDuringTheStartTutorialStartsItAgainFromTheFirstStep) {
    UI_Panel_Tutorial* tutorial = &Launch();
    ASSERT_TRUE(ui_->Press("button_next").ok);
    // Tests for step 3 or later, not for an exact step, because the steps here follow one another
    // without a press.
    ASSERT_TRUE(fixed_steps::Until(
        *game_, [&] { return tutorial->tutorialStep_start >= 3; }, 60.0f, kFrame));
    // Copied now, because the panel is gone after Quit().
    const int reached = tutorial->tutorialStep_done;
    Quit();
    EXPECT_FALSE(store.HasKey("save"));
    EXPECT_FALSE(store.GetRecord("Dt").has_value()) << "nothing of the game is kept";
    EXPECT_EQ(store.GetInt("TUT2").value_or(-9), reached) << "only the last step reported";

    tutorial = &Launch();
    EXPECT_EQ(tutorial->tutorialStep_start, 0) << "the tutorial starts again";
    // Step 0 is shown in both launches but reported in the first alone, because the last reported
    // step outlives the quit in the store.
    EXPECT_EQ(Reported("Tutorial_Start:0"), 1) << "each step is reported once";
    EXPECT_EQ(Reported("Tutorial_Start:1"), 1);
    EXPECT_NE(ui_->Dump().find("tutorial_start_0"), std::string::npos);
}

TEST_F(TutorialRelaunchTest, AFinishedTutorialStaysFinishedAndTheOthersWaitForTheirMoney) {
    UI_Panel_Tutorial* tutorial = &Launch();
    // Jumps to the finished state without playing the steps, which keeps this test about saving
    // and loading.
    tutorial->ResetTutorial();  // as its last step does
    ui_->Wait(0.1);
    Quit();
    ASSERT_TRUE(store.GetRecord("Dt").has_value()) << "a game past the tutorial is saved";

    tutorial = &Launch();
    EXPECT_EQ(tutorial->tutorialStep_start, UI_Panel_Tutorial::kFinished);
    EXPECT_EQ(tutorial->tutorialStep_office, UI_Panel_Tutorial::kNotStarted);
    EXPECT_EQ(tutorial->tutorialStep_prestige, UI_Panel_Tutorial::kNotStarted);
    // The quotes are part of the search, so it matches the layer's exact name in the dump and not
    // longer names that begin with the same word.
    EXPECT_EQ(ui_->Dump().find("\"Tutorial\""), std::string::npos) << "no dialogue";
    EXPECT_FALSE(tutorial->button_stats->activeSelf()) << "until the office tutorial";
}

// A saved game past the start tutorial, the other two not yet played.
class OfficeAndPrestigeTutorialTest : public TutorialRelaunchTest {
protected:
    // The record is stored before the first Launch(), so every scene of these tests starts by
    // loading a saved game. Fields not set here keep the defaults of Dt.
    OfficeAndPrestigeTutorialTest() {
        Dt record;
        record.tutorialStep_start = UI_Panel_Tutorial::kFinished;
        StoreRecord(record);
    }
    // Adds the second price of the list, index 1, which is the amount these tutorials wait for. A
    // shorter list throws.
    void Afford(const std::vector<double>& prices) { DataBase::Instance()->AddMoney(prices.at(1)); }
    bool Shows(const Ref<GameObject>& button) { return button->activeSelf(); }
    std::string Shown() { return ui_->ShownPanels(); }
};

TEST_F(OfficeAndPrestigeTutorialTest, EachStartsOnItsMoneyOutsidePanelsAndEndsOnItsPanel) {
    UI_Panel_Tutorial& tutorial = Launch();
    EXPECT_FALSE(Shows(tutorial.button_stats));
    EXPECT_FALSE(Shows(tutorial.button_store));
    EXPECT_FALSE(Shows(tutorial.button_prestige));
    // The panel is opened before the money arrives, so the office tutorial has its money but is
    // held back until the panel closes.
    ASSERT_TRUE(ui_->Tap("F_Producer_0").ok);
    Afford(DataBase::Instance()->producer_price);
    ui_->Wait(2.5);
    EXPECT_EQ(tutorial.tutorialStep_office, -1) << "waits while a full-screen panel shows";
    ASSERT_TRUE(ui_->Press("button_close").ok);
    ui_->Wait(1.0);
    EXPECT_EQ(tutorial.tutorialStep_office, 0);
    EXPECT_NE(ui_->Dump().find(Translated("tutorial_office_0")), std::string::npos);
    EXPECT_EQ(ui_->Tap("F_Office").text, "tap F_Office: shown panel_Office");
    EXPECT_EQ(tutorial.tutorialStep_office, 1);
    EXPECT_TRUE(Shows(tutorial.button_stats) && Shows(tutorial.button_store) &&
                Shows(tutorial.button_x2));
    ASSERT_TRUE(ui_->Press("button_close").ok);
    ui_->Wait(0.6);

    Afford(DataBase::Instance()->prestige_prices);
    ui_->Wait(0.2);
    EXPECT_EQ(tutorial.tutorialStep_prestige, 0);
    EXPECT_TRUE(Shows(tutorial.button_prestige));
    EXPECT_TRUE(tutorial.tutorialHands.at(UI_Panel_Tutorial::kPrestigeHand)->activeSelf());
    ASSERT_TRUE(ui_->Press("button_prestige").ok);
    EXPECT_EQ(tutorial.tutorialStep_prestige, 1);
    EXPECT_FALSE(tutorial.tutorialHands.at(UI_Panel_Tutorial::kPrestigeHand)->activeSelf());
    Quit();

    // Loaded from what Quit() saved: both tutorials come back as done, and the buttons they
    // unlocked show without any dialogue being played again.
    UI_Panel_Tutorial& again = Launch();
    EXPECT_EQ(again.tutorialStep_office, 1);
    EXPECT_EQ(again.tutorialStep_prestige, 1);
    EXPECT_TRUE(Shows(again.button_stats) && Shows(again.button_prestige));
}

// Both dialogues at once: the office one ending by its button must leave the
// prestige button the hand points at.
TEST_F(OfficeAndPrestigeTutorialTest, EndingTheOfficeDialogueKeepsThePrestigeButtonShown) {
    UI_Panel_Tutorial& tutorial = Launch();
    // The prestige price also covers the second producer, so this one payment starts both
    // tutorials.
    Afford(DataBase::Instance()->prestige_prices);
    ui_->Wait(1.0);
    ASSERT_EQ(tutorial.tutorialStep_office, 0);
    ASSERT_EQ(tutorial.tutorialStep_prestige, 0);
    ASSERT_TRUE(ui_->Press("button_next").ok);
    EXPECT_EQ(tutorial.tutorialStep_office, 1);
    EXPECT_TRUE(Shows(tutorial.button_prestige));
    EXPECT_TRUE(ui_->Press("button_prestige").ok);
    EXPECT_EQ(tutorial.tutorialStep_prestige, 1);
}

}  // namespace
}  // namespace tw
