/*
 * Plays short scripts against a live game session and checks what they change: game time, the
 * clock, the panels, the saved money, the random numbers and the dumps. Game::Play parses the text
 * and gives the actions to ScriptRunner, which drives the session, writes refused commands to
 * report and sends a bare dump to out. The clock, the store and the DataBase are reached through
 * global accessors, so the checks read them while their Game is still alive.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ScriptReader.h"
#include "ScriptRunner.h"
#include "SimSession.h"
#include "StateDump.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/SaveStore.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"
#include "platform/ui/UiButton.h"
#include "state/DataBase.h"
#include "ui/UiCommands.h"

namespace tw {
namespace {

// A new game in memory, past the first second (the splash) so that taps reach the floor.
struct Game {
    Game() {
        session.Advance(1.1);
        // Both starting points are taken after the advance, so differences from them count only
        // the time the script spends. An @ time is measured on the session's own game time
        // instead, which is why the "at" case compares with 4.0 directly.
        startClock = Services::Get().clock->NowUtcSeconds();
        startSeconds = session.GameSeconds();
    }

    // True if the script ended at quit, false if it ran out of actions.
    bool Play(const std::string& text) {
        std::istringstream in(text);
        return runner.Run(ScriptReader::Read(in, "play.tws"));
    }
    std::string Shown() { return session.commands().ShownPanels(); }
    // Finds a button by its layer and object name, and throws if the layer has none of that name,
    // so a renamed button fails with a clear message. The layer must already be in the scene,
    // since the result of Find is used at once.
    UiButton& Button(const std::string& layer, const std::string& name) {
        std::vector<UiButton*> buttons;
        session.scene().Find(layer)->GetComponentsInChildren<UiButton>(buttons);
        for (UiButton* button : buttons)
            if (button->gameObject().name == name) return *button;
        throw std::runtime_error("no button " + name);
    }

    TempFolder folder;
    SimSession session{SimOptions{.skipTutorial = true}};  // a game past the tutorials
    std::ostringstream report, out;
    // Members are built in the order they are declared, and this one is given the session and both
    // streams, so it must stay below them.
    ScriptRunner runner{session, "play.tws", {report, out}};
    std::int64_t startClock = 0;
    double startSeconds = 0.0;
};

TEST(ScriptRunner, EveryActionDoesWhatItSays) {
    struct Case {
        const char* name;
        // Takes the Game because some scripts contain paths in its temporary folder.
        std::function<std::string(Game&)> script;
        std::function<void(Game&)> check;
    };
    // Waiting and being away both move the clock: "wait 2" and "away 1h" make 2 + 3600 = 3602
    // seconds.
    const Case cases[] = {
        {"wait", [](Game&) { return "wait 2.5s"; },
         [](Game& g) { EXPECT_DOUBLE_EQ(g.session.GameSeconds() - g.startSeconds, 2.5); }},
        {"at", [](Game&) { return "wait 1\n@4s wait 0"; },
         [](Game& g) { EXPECT_DOUBLE_EQ(g.session.GameSeconds(), 4.0); }},
        {"tap", [](Game&) { return "tap F_Producer_0"; },
         [](Game& g) { EXPECT_EQ(g.Shown(), "panel_Producer"); }},
        {"press", [](Game&) { return "tap F_Office\npress button_close\nwait 0.6"; },
         [](Game& g) { EXPECT_EQ(g.Shown(), "no panel"); }},
        {"hold", [](Game&) { return "tap F_Office\nhold button_close 2s"; },
         [](Game& g) { EXPECT_GE(g.session.GameSeconds() - g.startSeconds, 2.0); }},
        {"back", [](Game&) { return "tap F_Entrance_0\nback\nwait 0.6"; },
         [](Game& g) { EXPECT_EQ(g.Shown(), "no panel"); }},
        {"away", [](Game&) { return "wait 2\naway 1h"; },
         [](Game& g) { EXPECT_EQ(Services::Get().clock->NowUtcSeconds() - g.startClock, 3602); }},
        {"restart",
         [](Game& g) { return "wait 2m\ndump " + (g.folder / "before.json") + "\nrestart 10m"; },
         [](Game& g) {
             // Two minutes played and ten minutes closed: 120 + 600 = 720 seconds.
             EXPECT_EQ(Services::Get().clock->NowUtcSeconds() - g.startClock, 720);
             std::ifstream file(g.folder / "before.json");
             const double saved = nlohmann::json::parse(file)["money"].get<double>();
             // Keeps two zeros from passing as a match in the comparison below.
             EXPECT_GT(saved, 0.0);
             EXPECT_EQ(DataBase::Instance()->money, saved) << "loaded from the save";
         }},
        {"open", [](Game&) { return "open Office"; },
         [](Game& g) { EXPECT_EQ(g.Shown(), "panel_Office"); }},
        {"the shown panels' dump", [](Game&) { return "tap F_Producer_0\ndump"; },
         [](Game& g) {
             const nlohmann::json shown = nlohmann::json::parse(g.out.str());
             EXPECT_TRUE(shown["layers"].contains("panel_Producer"));
         }},
        {"seed", [](Game&) { return "seed 7"; },
         [](Game& g) { EXPECT_EQ(g.session.scene().random().NextU64(), Random(7).NextU64()); }},
        {"dump", [](Game& g) { return "tap F_Producer_0\ndump " + (g.folder / "state.json"); },
         [](Game& g) {
             std::ifstream file(g.folder / "state.json");
             const nlohmann::json dump = nlohmann::json::parse(file);
             // A dump to a file holds the game's state with the panels nested under "interface";
             // the bare dump above has "layers" at its top level.
             EXPECT_EQ(dump["producers"].size(), 9u);
             EXPECT_EQ(dump["interface"]["layers"]["panel_Producer"]["texts"]["text_title"],
                       "Producer");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each row, so that no row depends on panels, money or time left by the one
        // before.
        Game game;
        // None of these scripts has a quit, so Play returns false; the empty report below shows
        // that no command was refused.
        EXPECT_FALSE(game.Play(c.script(game)));
        c.check(game);
        EXPECT_EQ(game.report.str(), "");
    }
}

TEST(ScriptRunner, QuitEndsTheScriptAndTheGameSaves) {
    Game game;
    // The hour after quit must not be played: game time moves by 1 second, not 3601.
    EXPECT_TRUE(game.Play("wait 1\nquit\nwait 1h"));
    EXPECT_DOUBLE_EQ(game.session.GameSeconds() - game.startSeconds, 1.0);
    EXPECT_TRUE(Services::Get().store->HasKey("Dt"));
}

TEST(ScriptRunner, ADisabledButtonOrAnAbsentNameChangesNothingAndIsReported) {
    Game game;
    game.Play("tap F_Office\nwait 0.6");
    // Disabled while its panel is open, so that press and hold find the button but are refused,
    // unlike the two names that are not found at all.
    game.Button("panel_Office", "button_close").interactable = false;
    // Taken after the button is disabled, so that this change is in both dumps and only the
    // script's effects could differ.
    const std::string before = StateDump::Text(game.session);
    game.Play("press button_close\nhold button_close 0\ntap F_Nowhere\npress button_nowhere\n");
    EXPECT_EQ(game.Shown(), "panel_Office");
    // The runner counts across both scripts. The first had nothing refused, so all 4 come from the
    // second, whose lines are numbered from 1 again.
    EXPECT_EQ(game.runner.unanswered(), 4);
    EXPECT_EQ(game.report.str(),
              "play.tws:1: press button_close: not interactable\n"
              "play.tws:2: hold button_close: not interactable\n"
              "play.tws:3: tap F_Nowhere: no such building on the screen\n"
              "play.tws:4: press button_nowhere: no such button\n");
    // Game time does not pass for a refused command, so nothing else moved either.
    EXPECT_EQ(StateDump::Text(game.session), before);
}

TEST(ScriptRunner, TheSameSeedTwiceGivesTheSameDump) {
    // The seed comes after three minutes of play, so equal dumps also need the time before it to
    // repeat.
    const std::string script = "wait 3m\nseed 11\nwait 2m\n";
    std::string dumps[2];
    for (std::string& dump : dumps) {
        Game game;
        game.Play(script);
        // At 17 digits even the smallest difference between two doubles shows in the text.
        dump = StateDump::Text(game.session, 17);
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    // Differs from the script above in the seed alone; without this check a seed that did nothing
    // would pass.
    Game other;
    other.Play("wait 3m\nseed 12\nwait 2m\n");
    EXPECT_NE(StateDump::Text(other.session, 17), dumps[0]) << "the seed reaches the game";
}

}  // namespace
}  // namespace tw
