#include <gtest/gtest.h>

#include <string>

#include "AutoPlayer.h"
#include "SimOptions.h"
#include "SimSession.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"
#include "ui/UI_Panel_Quests.h"
#include "ui/UiCommands.h"

namespace tw {
namespace {

using Rule = AutoPlayer::Rule;

// A session with a player taking its turns between the frames of Run.
struct Played {
    Played(Rule rule, bool videos, double minutes) : session(Options(minutes)) {
        player.emplace(session, rule, videos);
        session.SetTurn([this] { player->Turn(); });
    }
    static SimOptions Options(double minutes) {
        SimOptions options;
        options.hours = minutes / 60.0;
        options.seed = 5;
        options.skipTutorial = true;  // the rules play a game past the tutorials
        return options;
    }
    void Run() {
        session.Run([](std::int64_t) {});
    }
    SimSession session;
    std::optional<AutoPlayer> player;
};

int LevelsBought() {
    int levels = 0;
    for (const Ref<F_Producer>& p : DataBase::Instance()->producers)
        if (p) levels += p->lvl + p->speedLvl + p->workingLines - 1;
    return levels;
}

// Every rule plays through the interface only: each purchase is a press the
// game took, never one it refused, and the balance never goes below zero.
TEST(AutoPlayerTest, EachRuleBuysOnlyThroughButtonsItCanPress) {
    struct Case {
        Rule rule;
        bool buys;
    };
    for (const Case c :
         {Case{Rule::Greedy, true}, Case{Rule::Cheapest, true}, Case{Rule::Idle, false}}) {
        Played game(c.rule, false, 15.0);
        double lowest = 0.0;
        game.session.SetFrameObserver(
            [&lowest] { lowest = std::min(lowest, DataBase::Instance()->money); });
        game.Run();
        const char* name = AutoPlayer::Name(c.rule);
        EXPECT_EQ(game.player->purchases() > 0, c.buys) << name;
        EXPECT_EQ(LevelsBought() > 0, c.buys) << name;
        EXPECT_EQ(game.player->refused(), 0) << name;
        EXPECT_GE(lowest, 0.0) << name;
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

// With the investor's videos the money for the first prestige comes within
// the first hour: greedy saves up, buys it in the prestige panel, and plays
// on in the reloaded factory.
TEST(AutoPlayerTest, GreedyPrestigesAndPlaysOnInTheNewRun) {
    Played game(Rule::Greedy, true, 45.0);
    game.Run();
    EXPECT_GE(PrestigeController::Instance()->prestigeLvl, 1);
    EXPECT_GE(game.session.builds(), 2) << "the prestige reloads the factory";
    EXPECT_GT(DataBase::Instance()->producers[0]->lvl, 0) << "levels bought in the new run";
    EXPECT_EQ(game.player->refused(), 0);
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

}  // namespace
}  // namespace tw
