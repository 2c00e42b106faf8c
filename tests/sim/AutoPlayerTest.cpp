#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "AutoPlayer.h"
#include "PlayerFinger.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"
#include "SimOptions.h"
#include "SimRecorder.h"
#include "SimSession.h"
#include "StateDump.h"
#include "boosts/Ads_Controller.h"
#include "boosts/Boosters_Data.h"
#include "boosts/UI_Panel_Booster.h"
#include "boosts/UI_Panel_Store.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "platform/input/InputState.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/SaveStore.h"
#include "platform/services/Services.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiSelectable.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"
#include "ui/UI_Panel_Quests.h"
#include "ui/UI_Panel_Tutorial.h"
#include "ui/UI_Windows.h"
#include "ui/UiCommands.h"

namespace tw {
namespace {

using Rule = AutoPlayer::Rule;

// A session with a player taking its turns between the frames of Run.
// Unless told to play the tutorials, the game starts past them.
struct Played {
    Played(Rule rule, bool videos, double minutes, bool tutorials = false, bool full = false)
        : session(Options(minutes, tutorials, full)) {
        player.emplace(session, rule, videos);
        session.SetTurn([this] { player->Turn(); });
    }
    static SimOptions Options(double minutes, bool tutorials, bool full = false) {
        SimOptions options;
        options.hours = minutes / 60.0;
        options.seed = 5;
        options.skipTutorial = !tutorials;
        options.fullPreset = full;
        return options;
    }
    void Run() {
        session.Run([](std::int64_t) {});
    }
    SimSession session;
    std::optional<AutoPlayer> player;
};

// Each rule, and whether it buys anything.
struct RuleCase {
    Rule rule;
    bool buys;
};
constexpr RuleCase kRules[] = {{Rule::Greedy, true}, {Rule::Cheapest, true}, {Rule::Idle, false}};

bool VideoShowing() { return Services::Get().rewardedVideo->ShowSecondsLeft() > 0.0f; }

int LevelsBought() {
    int levels = 0;
    for (const Ref<F_Producer>& p : DataBase::Instance()->producers)
        if (p) levels += p->lvl + p->speedLvl + p->workingLines - 1;
    return levels;
}

// Every rule plays through the interface only: each purchase is a press the
// game took, never one it refused, and the balance never goes below zero;
// without --videos yes no video is watched.
TEST(AutoPlayerTest, EachRuleBuysOnlyThroughButtonsItCanPress) {
    for (const RuleCase c : kRules) {
        Played game(c.rule, false, 15.0);
        double lowest = 0.0;
        int videoFrames = 0;
        game.session.SetFrameObserver([&] {
            lowest = std::min(lowest, DataBase::Instance()->money);
            videoFrames += VideoShowing();
        });
        game.Run();
        const char* name = AutoPlayer::Name(c.rule);
        EXPECT_EQ(game.player->purchases() > 0, c.buys) << name;
        EXPECT_EQ(LevelsBought() > 0, c.buys) << name;
        EXPECT_EQ(game.player->refused(), 0) << name;
        EXPECT_GE(lowest, 0.0) << name;
        EXPECT_EQ(videoFrames, 0) << name << ": no video unless told";
        EXPECT_EQ(game.session.commands().ShownPanels(), "no panel")
            << name << " closes what it opens";
    }
}

// Greedy builds the second producer once the office sells it, claims the
// quests its purchases complete, and earns more than cheapest, which spends
// on whatever costs least.
TEST(AutoPlayerTest, GreedyOutEarnsCheapest) {
    Played greedy(Rule::Greedy, false, 30.0);
    greedy.Run();
    const double greedyMoney = DataBase::Instance()->money;
    EXPECT_GE(F_Office::Instance()->buildedProducersInt, 2);
    EXPECT_GT(UI_Panel_Quests::Instance()->ClaimedQuests(), 0);
    Played cheapest(Rule::Cheapest, false, 30.0);
    cheapest.Run();
    EXPECT_GT(greedyMoney, DataBase::Instance()->money);
}

// With the videos' money and gems (the investor, the ladder's gems spent on
// money packs) the money for the first prestige comes within the first hour:
// greedy saves up, buys it in the prestige panel, and plays on in the
// reloaded factory.
TEST(AutoPlayerTest, GreedyPrestigesAndPlaysOnInTheNewRun) {
    Played game(Rule::Greedy, true, 45.0);
    int videoFrames = 0;
    int newRunLevels = 0;  // of the first producer, in a factory a prestige reloaded
    game.session.SetFrameObserver([&] {
        videoFrames += VideoShowing();
        if (game.session.builds() >= 2)
            newRunLevels = std::max(newRunLevels, DataBase::Instance()->producers[0]->lvl);
    });
    game.Run();
    EXPECT_GT(videoFrames, 0);
    EXPECT_GT(Ads_Controller::Instance()->revX2Lvl, 0) << "a slot of the revenue ladder watched";
    EXPECT_GE(PrestigeController::Instance()->prestigeLvl, 1);
    EXPECT_GE(game.session.builds(), 2) << "the prestige reloads the factory";
    EXPECT_GT(newRunLevels, 0) << "levels bought in the new run";
    EXPECT_EQ(game.player->refused(), 0);
}

// With a panel open, the rule's next buy is one it sells when that is worth
// at least three quarters of the rule's pick elsewhere and affordable; a new
// producer is always left for.
TEST(AutoPlayerTest, APanelOpenSellsWhatIsNearlyAsGood) {
    struct Case {
        Rule rule;
        double here, elsewhere;  // greedy: car value ratios; cheapest: prices
        double herePrice;
        const char* elsewhereBuilding;
        bool staysHere;
    };
    const Case cases[] = {
        {Rule::Greedy, 1.10, 1.12, 100.0, "F_Entrance_0", true},
        {Rule::Greedy, 1.05, 1.12, 100.0, "F_Entrance_0", false},
        {Rule::Greedy, 1.12, 1.12, 2e9, "F_Entrance_0", false},  // not affordable
        {Rule::Greedy, 1.12, 1.01, 100.0, "F_Office", false},
        {Rule::Cheapest, 120.0, 100.0, 120.0, "F_Entrance_0", true},
        {Rule::Cheapest, 200.0, 100.0, 200.0, "F_Entrance_0", false},
    };
    for (const Case& c : cases) {
        Played game(c.rule, false, 0.0);
        game.session.Advance(1.0);
        DataBase::Instance()->money = 1e9;
        const bool greedy = c.rule == Rule::Greedy;
        const auto value = [](double ratio) {
            return [ratio](IncomeModel::Figures& f) { f.producers[0].value *= ratio; };
        };
        const std::vector<OfferBook::Offer> offers{
            {"F_Producer_0", "panel_Producer/button_upgradeLvl", c.herePrice,
             value(greedy ? c.here : 1.1)},
            {c.elsewhereBuilding, "elsewhere", greedy ? 100.0 : c.elsewhere,
             value(greedy ? c.elsewhere : 1.1)},
        };
        const OfferBook::Offer* next = game.player->ChooseIn(offers, "F_Producer_0");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->building == "F_Producer_0", c.staysHere)
            << AutoPlayer::Name(c.rule) << " " << c.here << " vs " << c.elsewhere << " at "
            << c.elsewhereBuilding;
    }
}

// Back after hours away, the welcome panel waits for an answer: the player
// gives it, and with videos watches the one that doubles the income.
TEST(AutoPlayerTest, ThePlayerAnswersTheWelcomePanel) {
    double paid[2] = {0.0, 0.0};
    for (const bool videos : {false, true}) {
        Played game(Rule::Idle, videos, 1.0);
        game.Run();
        game.session.Restart(3 * 3600.0);
        const double before = DataBase::Instance()->money;
        game.session.SetTurn({});  // the panel first shows, then the player looks
        game.session.Advance(1.0);
        ASSERT_NE(game.session.commands().ShownPanels().find("panel_Welcome"), std::string::npos);
        for (int turn = 0; turn < 60; ++turn) {
            game.session.Advance(1.0);
            game.player->Turn();
        }
        EXPECT_EQ(game.session.commands().ShownPanels().find("panel_Welcome"), std::string::npos)
            << "videos " << videos;
        paid[videos] = DataBase::Instance()->money - before;
    }
    EXPECT_GT(paid[0], 0.0);
    EXPECT_GT(paid[1], 1.8 * paid[0]) << "the video doubles the offline income";
}

// With videos, the parking boosters' levels come from their panel's watch
// button; the booster panel is closed by its own button, never left shown
// over nothing (a reward panel over it takes the window manager's second
// place, so the back key would close the parking panel under it instead).
TEST(AutoPlayerTest, VideosEarnTheParkingBoostersLevels) {
    Played game(Rule::Greedy, true, 4.0, false, true);
    int alone = 0, longestAlone = 0;  // frames
    game.session.SetFrameObserver([&] {
        const UI_Panel_Booster* panel = UI_Panel_Booster::Instance();
        const UI_Windows* windows = UI_Windows::Instance();
        const bool untracked = panel != nullptr && panel->open && windows != nullptr &&
                               windows->openedPanelIDX == -1 && windows->openedPanel_2_IDX == -1;
        alone = untracked ? alone + 1 : 0;
        longestAlone = std::max(longestAlone, alone);
    });
    game.Run();
    const Boosters_Data& boosters = *Boosters_Data::Instance();
    EXPECT_GT(boosters.Level("parking", 0, 0) + boosters.Level("parking", 1, 0), 0);
    EXPECT_LT(longestAlone, 5 * 60) << "frames the booster panel showed with nothing under it";
    EXPECT_EQ(game.player->refused(), 0);
}

// A full factory past its first prestige: golden workers are for sale.
struct PastPrestige {
    PastPrestige() : session(Options()) {
        PrestigeController::Instance()->prestigeLvl = 1;
        session.Restart(0.0);
        session.Advance(1.0);
    }
    static SimOptions Options() { return Played::Options(0.0, false, true); }
    SimSession session;
};

// Every button the players press is one the shipped layouts make: the
// answers to the panels that ask (each slot of the revenue ladder), the HUD's
// video offers, and every money and gem offer of a full factory past its
// first prestige (golden workers show), with every panel's prices looked at.
TEST(AutoPlayerTest, EveryButtonThePlayersPressExists) {
    PastPrestige factory;
    SimSession& session = factory.session;
    UiCommands& ui = session.commands();
    OfferBook book;
    for (std::string building = book.Unseen(); !building.empty(); building = book.Unseen()) {
        ASSERT_TRUE(ui.Tap(building).ok) << building;
        book.Look(building);
        ui.Back();
        ui.Wait(0.6);
    }
    std::vector<std::string> names(AutoPlayer::kVideoButtons.begin(),
                                   AutoPlayer::kVideoButtons.end());
    for (const AutoPlayer::Reply& reply : AutoPlayer::kReplies) {
        for (const std::string& watching : AutoPlayer::Watching(reply)) names.push_back(watching);
        names.push_back(std::string(reply.layer) + "/" + reply.otherwise);
    }
    for (const OfferBook::Offer& offer : book.Offers()) names.push_back(offer.button);
    for (const GemBook::Offer& offer : GemBook::Offers()) {
        if (offer.opener.rfind("HUD/", 0) == 0) names.push_back(offer.opener);
        names.insert(names.end(), offer.presses.begin(), offer.presses.end());
    }
    EXPECT_GT(names.size(), 60u) << "offers of every kind";
    for (const std::string& name : names) {
        Vec2 point;
        std::string why;
        ui.ScreenPointOfButton(name, point, why);
        EXPECT_NE(why, "no such button") << name;
    }
}

// Counts the pointer going down over a button that cannot be pressed: what a
// person's finger on a grey button would be.
struct GreyPresses {
    explicit GreyPresses(SimSession& session) : session(session) {}
    void Observe() {
        const InputState& input = session.scene().input();
        const bool down = input.pointerHeld && !held;
        held = input.pointerHeld;
        if (!down) return;
        ++presses;
        UiCanvas& canvas = session.scene().ui();
        const int front = canvas.FrontNodeAt(input.pointerPosition);
        if (front < 0) return;
        const int control = canvas.Nodes()[static_cast<std::size_t>(front)].selectableNode;
        if (control >= 0 &&
            !canvas.Nodes()[static_cast<std::size_t>(control)].selectable->IsInteractable())
            ++grey;
    }
    SimSession& session;
    bool held = false;
    int presses = 0;
    int grey = 0;
};

// Gems go where each rule says, in a full factory (where a money pack's
// hour of income is not the best buy every time): greedy on what adds the
// most income a gem (the boosters, the store's upgrades and money packs,
// golden workers from the first prestige on), cheapest on the cheapest
// offers, idle nowhere; every one through the panels' buttons.
TEST(AutoPlayerTest, GemsGoWhereTheRuleSays) {
    for (const RuleCase c : kRules) {
        Played game(c.rule, false, 0.0, false, true);
        game.session.Advance(1.0);
        DataBase::Instance()->AddGems(600.0);
        PrestigeController::Instance()->prestigeLvl = 1;
        game.session.Restart(0.0);  // the first prestige's golden-workers button shows
        game.session.Advance(10 * 60.0);
        const char* name = AutoPlayer::Name(c.rule);
        const DataBase& db = *DataBase::Instance();
        const Boosters_Data& boosters = *Boosters_Data::Instance();
        const UI_Panel_Store& store = *UI_Panel_Store::Instance();
        int levels = db.goldWorkers_buyed + boosters.Level("parking", 0, 0) +
                     boosters.Level("parking", 1, 0);
        for (int p = 0; p < Boosters_Data::kProducers; ++p)
            for (int sub = 0; sub < 3; ++sub) levels += boosters.Level("producer", sub, p);
        for (int u = 0; u < UI_Panel_Store::kUpgrades; ++u) levels += store.Level(u);
        EXPECT_EQ(db.gems < 600.0, c.buys) << name;
        EXPECT_EQ(levels > 0, c.buys) << name;
        EXPECT_EQ(db.goldWorkers_buyed > 0, c.rule == Rule::Greedy)
            << name << ": a golden worker never rests; it is never the cheapest offer";
        EXPECT_EQ(game.player->refused(), 0) << name;
    }
}

// Each kind of gem offer (the first producer's boosters, the parking lot's,
// every store upgrade and money pack, a golden worker) is bought by its
// presses for the price it was offered at; a pack pays once claimed.
TEST(AutoPlayerTest, EveryGemOfferIsSoldByItsPresses) {
    PastPrestige factory;
    SimSession& session = factory.session;
    DataBase::Instance()->AddGems(1e5);
    PlayerFinger finger(session);
    for (const GemBook::Offer& offer : GemBook::Offers()) {
        if (offer.opener.rfind("F_Producer_", 0) == 0 && offer.opener != "F_Producer_0") continue;
        const DataBase& db = *DataBase::Instance();
        const double gems = db.gems, money = db.money;
        const bool opened = offer.opener.rfind("HUD/", 0) == 0 ? finger.Press(offer.opener)
                                                               : finger.Open(offer.opener);
        ASSERT_TRUE(opened) << offer.opener;
        for (const std::string& press : offer.presses) EXPECT_TRUE(finger.Press(press)) << press;
        EXPECT_EQ(gems - db.gems, offer.price) << offer.presses.back();
        if (offer.presses.back().find("/pack_") != std::string::npos) {
            EXPECT_TRUE(finger.Press("panel_Reward/button_claim")) << offer.presses.back();
            EXPECT_GT(db.money, money) << offer.presses.back();
        }
        for (int back = 0; back < 3 && session.commands().ShownPanels() != "no panel"; ++back)
            finger.Back();
        EXPECT_EQ(session.commands().ShownPanels(), "no panel") << offer.presses.back();
    }
}

// In a full factory, greedy's golden workers go to the producer whose lines
// turn out the fewest parts a minute, as the statistics panel shows it.
TEST(AutoPlayerTest, GreedyPutsItsGoldenWorkersAtTheSlowestProducer) {
    SimOptions options = Played::Options(0.0, false);
    options.fullPreset = true;
    SimSession session(options);
    AutoPlayer player(session, Rule::Greedy, false);
    session.SetTurn([&player] { player.Turn(); });
    DataBase& db = *DataBase::Instance();
    db.AddGems(300.0);
    // The last car type: no prestige takes the factory away meanwhile.
    PrestigeController::Instance()->prestigeLvl = static_cast<int>(db.prestige_prices.size()) - 1;
    session.Restart(0.0);
    session.Advance(10 * 60.0);
    const DataBase& now = *DataBase::Instance();
    int slowest = 0;
    for (int p = 1; p < F_Office::Instance()->buildedProducersInt; ++p)
        if (now.producers[p]->carsPerMin < now.producers[slowest]->carsPerMin) slowest = p;
    ASSERT_GT(now.goldWorkers_buyed, 0);
    for (int i = 0; i < now.goldWorkers_buyed; ++i)
        EXPECT_EQ(now.goldWorkers_specialization[i], slowest) << "golden worker " << i;
    EXPECT_EQ(player.refused(), 0);
}

// A new game played from its first frame: the player follows the start
// tutorial to its end (stored so), buys its first level within the first
// minutes, then the office tutorial points it at the second producer and,
// with the investor's videos, the prestige tutorial at the prestige button;
// its finger never goes down on a button that cannot be pressed.
TEST(AutoPlayerTest, AFreshGamesPlayerFollowsTheTutorials) {
    Played game(Rule::Greedy, true, 40.0, true);
    SimRecorder recorder(game.session);
    GreyPresses fingers(game.session);
    game.session.SetFrameObserver([&] {
        recorder.Observe();
        fingers.Observe();
    });
    game.Run();
    const UI_Panel_Tutorial& tutorial = *UI_Panel_Tutorial::Instance();
    EXPECT_EQ(tutorial.tutorialStep_start, UI_Panel_Tutorial::kFinished);
    EXPECT_EQ(tutorial.tutorialStep_office, 1);
    EXPECT_EQ(tutorial.tutorialStep_prestige, 1);
    EXPECT_GE(PrestigeController::Instance()->prestigeLvl, 1);
    game.session.Quit();
    const std::optional<std::string> saved = Services::Get().store->GetRecord("Dt");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(nlohmann::json::parse(*saved)["tutorialStep_start"], UI_Panel_Tutorial::kFinished);
    double firstPurchase = 0.0;
    for (const SimRecorder::Milestone& m : recorder.Milestones())
        if (m.name == "first purchase") firstPurchase = m.seconds;
    EXPECT_GT(firstPurchase, 0.0);
    EXPECT_LE(firstPurchase, 5 * 60.0) << "the tutorial's first upgrade";
    EXPECT_GT(fingers.presses, 100);
    EXPECT_EQ(fingers.grey, 0);
    EXPECT_EQ(game.player->refused(), 0);
}

// Played through the tutorial, the same seed gives the same game to the last digit.
TEST(AutoPlayerTest, TheSameSeedPlaysTheSameTutorial) {
    std::string dumps[2];
    for (std::string& dump : dumps) {
        Played game(Rule::Greedy, false, 12.0, true);
        game.Run();
        dump = StateDump::Text(game.session, 17);
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    EXPECT_NE(dumps[0].find("\"tutorialStep_start\": -2"), std::string::npos);
}

// While a script waits, the player plays: a minute in, it has pressed the
// dialogue's button where the tutorial waits for it and tapped the entrance
// booth the marker stands over.
TEST(AutoPlayerTest, APlayerTakesItsTurnsWhileAScriptWaits) {
    Played game(Rule::Idle, false, 0.0, true);
    std::istringstream script("wait 30s\n@70s wait 0");
    std::ostringstream report, out;
    ScriptRunner(game.session, "play.tws", {report, out})
        .Run(ScriptReader::Read(script, "play.tws"));
    EXPECT_GE(UI_Panel_Tutorial::Instance()->tutorialStep_start, 9);
    EXPECT_EQ(report.str(), "");
}

}  // namespace
}  // namespace tw
