// The achievements in the real MainScene over the local games service: each
// milestone at its edge, each achievement reported once (also after a reload
// and a factory started again), a milestone before the sign-in kept for it,
// and the service's screen showing what is unlocked.
#include <gtest/gtest.h>

#include <functional>

#include "factory/F_Office.h"
#include "parking/Parking_Controller.h"
#include "platform/core/Log.h"
#include "scenes/SettingsSceneFixture.h"
#include "services/SystemAchivements.h"
#include "state/DataBase.h"
#include "ui/UI_Panel_Departure.h"
#include "ui/UI_Panel_Entrance.h"
#include "ui/UI_Panel_Message.h"
#include "ui/UI_Panel_Parking.h"
#include "ui/UI_Windows.h"

namespace tw {
namespace {

// Counts reports by listening to the log, while the unlocked state is read from the games service.
// The two together tell a repeated report from a single one, which the unlocked flags alone cannot
// show.
class SystemAchivementsTest : public SettingsSceneFixture {
protected:
    SystemAchivementsTest() {
        SetLogSink([this](std::string_view, std::string_view line) {
            if (line == "Reported achievement") ++reports;
        });
    }
    // The sink holds a pointer to this fixture, so it is replaced before the fixture goes away.
    ~SystemAchivementsTest() override { SetLogSink({}); }

    SystemAchivements& achievements() { return *SystemAchivements::Instance(); }
    std::vector<bool> UnlockedList() const {
        std::vector<bool> list;
        for (const AchievementState& a : games->Achievements()) list.push_back(a.unlocked);
        return list;
    }
    // The expected list for a single unlock; comparing whole lists also catches a check that
    // unlocks a neighbour as well.
    static std::vector<bool> Only(std::size_t position) {
        std::vector<bool> list(SystemAchivements::kAchievements, false);
        list[position] = true;
        return list;
    }
    void Rich() { DataBase::Instance()->AddMoney(1e30); }

    int reports = 0;
};

TEST_F(SystemAchivementsTest, EachCheckReportsOnlyItsOwnAchievementAndOnlyAtItsValue) {
    Start();
    const std::vector<bool> none(SystemAchivements::kAchievements, false);
    // Machine milestones run from 1 to 8, so these are the values just outside the range and one
    // negative.
    for (int k : {-1, 0, 9}) achievements().CheckMachineAchievement(k);
    achievements().CheckEntryAchievement(1);
    achievements().CheckExitsAchievement(-1);
    achievements().CheckParkingAchievement(5);
    EXPECT_EQ(UnlockedList(), none);
    using Check = void (SystemAchivements::*)(int);
    // These three checks fire at exactly 0, unlike the machine check, whose argument picks the
    // achievement.
    const std::pair<Check, std::size_t> zeroChecks[] = {
        {&SystemAchivements::CheckEntryAchievement, SystemAchivements::kAllEntrances},
        {&SystemAchivements::CheckExitsAchievement, SystemAchivements::kAllExits},
        {&SystemAchivements::CheckParkingAchievement, SystemAchivements::kParking},
    };
    // Milestone k sits at list position k - 1: k = 3 must unlock position 2 and nothing else.
    for (int k = 1; k <= 8; ++k) {
        // The store is emptied before the service is made over it, and the sign-in comes last;
        // otherwise unlocks from earlier rounds would stay in the list and Only() would not match.
        store.DeleteAll();  // a fresh service each time, on a fresh store
        MakeGames();
        games->SignIn();
        achievements().CheckMachineAchievement(k);
        EXPECT_EQ(UnlockedList(), Only(static_cast<std::size_t>(k - 1))) << k;
    }
    for (const auto& [check, position] : zeroChecks) {
        store.DeleteAll();
        MakeGames();
        games->SignIn();
        (achievements().*check)(0);
        EXPECT_EQ(UnlockedList(), Only(position)) << position;
    }
}

TEST_F(SystemAchivementsTest, TheFifthBoothOfEachKindIsTheEdge) {
    Start();
    Rich();
    struct Kind {
        std::function<void()> buy;
        std::function<int()> bought;
        std::size_t position;
    };
    const Kind kinds[] = {
        {[] { UI_Panel_Entrance::Instance()->ButtonBuyBooth(); },
         [] { return UI_Panel_Entrance::Instance()->boothsBuyed; },
         SystemAchivements::kAllEntrances},
        {[] { UI_Panel_Departure::Instance()->ButtonBuyBooth(); },
         [] { return UI_Panel_Departure::Instance()->boothsBuyed; }, SystemAchivements::kAllExits},
    };
    // Four purchases must leave the achievement locked and the fifth must unlock it, so a check
    // that is one booth early or late fails here.
    for (const Kind& kind : kinds) {
        while (kind.bought() < 4) kind.buy();
        EXPECT_FALSE(Unlocked(kind.position)) << "four booths are not all";
        kind.buy();
        ASSERT_EQ(kind.bought(), 5);
        EXPECT_TRUE(Unlocked(kind.position));
    }
    // One report for the entrances and one for the exits; the eight earlier purchases add none.
    EXPECT_EQ(reports, 2);
}

TEST_F(SystemAchivementsTest, AParkingUpgradeTriedFromLevelNineteenOnIsTheEdge) {
    struct Case {
        int lvl;
        bool secondProducer;
        bool reported;
    };
    // Refused upgrades (no second producer past level 5) count as tried.
    const Case cases[] = {
        {18, true, false}, {19, true, true}, {19, false, false}, {20, false, true}};
    Start();
    Rich();
    // The results follow the level after the attempt: 18 bought becomes 19 and reports nothing, 19
    // bought becomes 20 and reports, 19 refused stays 19 and does not, and 20 refused still
    // reports.
    for (const Case& c : cases) {
        store.DeleteAll();
        MakeGames();
        games->SignIn();
        F_Office::Instance()->buildedProducers[1] = c.secondProducer ? 1 : 0;
        Parking_Controller::Instance()->lvl = c.lvl;
        UI_Panel_Parking::Instance()->UpgradeParking();
        EXPECT_EQ(Unlocked(SystemAchivements::kParking), c.reported) << c.lvl << c.secondProducer;
        // A message panel left open by one case is closed before the next; the pointer is checked
        // because there may be none.
        if (UI_Panel_Message* message = UI_Panel_Message::Instance()) message->ExitMessage();
    }
}

TEST_F(SystemAchivementsTest, EachIsReportedOnceAlsoAfterAReloadAndAFactoryStartedAgain) {
    Start();
    Rich();
    UI_Windows::Instance()->Panel_Office_Open();
    ui->Wait(0.6);
    ASSERT_TRUE(ui->Press("card_1/button_buy").ok);
    EXPECT_TRUE(Unlocked(SystemAchivements::kMachine_1));
    EXPECT_EQ(reports, 1);
    // The program starts again; then the factory is reset, as a prestige resets
    // it, and producer 1 is built once more.
    Restart();
    EXPECT_TRUE(Unlocked(SystemAchivements::kMachine_1));
    // The scene quits and is torn down before the record is deleted, so nothing it saves on
    // leaving can bring the old factory back.
    scene.NotifyQuit();
    scene.TearDown();
    // Only the game's own record goes. The rest of the store stays, so the new games service can
    // still know the achievement as unlocked.
    store.DeleteKey("Dt");
    MakeGames();
    Start();
    // Proves the reset worked: with one producer built, the purchase below passes the same
    // milestone a second time.
    ASSERT_EQ(F_Office::Instance()->buildedProducersInt, 1);
    Rich();
    UI_Windows::Instance()->Panel_Office_Open();
    ui->Wait(0.6);
    ASSERT_TRUE(ui->Press("card_1/button_buy").ok);
    // Still the one report from the first purchase, since the counter lives in the fixture and is
    // not reset by the restarts.
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(Unlocked(SystemAchivements::kMachine_1));
}

TEST_F(SystemAchivementsTest, AMilestoneBeforeTheSignInIsReportedOnceItIsDone) {
    // The scene is built by hand here instead of through Start(), so the test can act while the
    // sign-in is still pending.
    Build();
    ui = std::make_unique<UiCommands>(scene, kFrame);
    ui->Wait(0.5);
    ASSERT_FALSE(games->SignedIn());
    achievements().CheckMachineAchievement(3);
    // Asked twice on purpose: the milestone kept for the sign-in must lead to one report, not two.
    achievements().CheckMachineAchievement(3);
    EXPECT_FALSE(Unlocked(2));
    // Gives the sign-in time to finish; the test makes no further check call, so the unlock has to
    // come from the kept milestone.
    ui->Wait(4.0);
    EXPECT_TRUE(games->SignedIn());
    EXPECT_TRUE(Unlocked(2));
    EXPECT_EQ(reports, 1);
}

TEST_F(SystemAchivementsTest, TheServiceScreenShowsWhatIsUnlocked) {
    Start();
    achievements().CheckMachineAchievement(1);
    achievements().CheckParkingAchievement(0);
    ASSERT_TRUE(ui->Press("button_settings").ok);
    ui->Wait(0.6);
    ASSERT_TRUE(ui->Press("button_achievements").ok);
    const nlohmann::json texts = Shown("games_service")["texts"];
    ASSERT_FALSE(texts.is_null()) << "the screen does not show";
    for (std::size_t i = 0; i < SystemAchivements::kAchievements; ++i) {
        const std::string card = "card_" + std::to_string(i);
        // Cards follow the achievement positions, so machine milestone 1 shows on card_0 and the
        // parking one on card kParking.
        const bool unlocked = i == 0 || i == SystemAchivements::kParking;
        EXPECT_EQ(texts[card + "/text_state"], unlocked ? "Unlocked" : "Locked") << i;
    }
    EXPECT_EQ(texts["card_0/text_name"], "Second producer");
    ASSERT_TRUE(ui->Press("games_service/button_close").ok);
    EXPECT_TRUE(Shown("games_service").is_null());
}

}  // namespace
}  // namespace tw
