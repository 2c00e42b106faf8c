#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ScriptReader.h"
#include "ScriptRunner.h"
#include "SimSession.h"
#include "StateDump.h"
#include "platform/input/InputState.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/SaveStore.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"
#include "state/DataBase.h"

namespace tw {
namespace {

class TapCounter : public Component {
public:
    int taps = 0;
    void OnTap() override { ++taps; }
};

class BackWatcher : public Component {
public:
    int backs = 0;
    void Update() override { backs += scene().input().backKey ? 1 : 0; }
};

// A new game in memory with a tappable object, an object that watches the back
// key and a button that counts its presses and holds, as a panel's would.
struct Game {
    Game() {
        Scene& scene = session.scene();
        tapped = &scene.CreateObject("Tappable").AddComponent<TapCounter>();
        back = &scene.CreateObject("BackWatcher").AddComponent<BackWatcher>();
        GameObject& layer = scene.ui().CreateLayer("test");
        GameObject& object = scene.CreateObject("Button_Test", &layer);
        object.AddComponent<UiRect>().Place(Vec2(0.5f), Vec2(100.0f), Vec2(0.0f));
        button = &object.AddComponent<UiButton>();
        button->onPress.Subscribe(this, [this] { ++presses; });
        button->onDown.Subscribe(this, [this] { downAt = session.GameSeconds(); });
        button->onUp.Subscribe(this, [this] { upAt = session.GameSeconds(); });
        startClock = Services::Get().clock->NowUtcSeconds();
    }

    bool Play(const std::string& text) {
        std::istringstream in(text);
        return runner.Run(ScriptReader::Read(in, "play.tws"));
    }

    TempFolder folder;
    SimSession session{SimOptions{}};
    std::ostringstream report;
    ScriptRunner runner{session, "play.tws", report};
    TapCounter* tapped = nullptr;
    BackWatcher* back = nullptr;
    UiButton* button = nullptr;
    int presses = 0;
    double downAt = -1.0, upAt = -1.0;
    std::int64_t startClock = 0;
};

TEST(ScriptRunner, EveryActionDoesWhatItSays) {
    struct Case {
        const char* name;
        std::function<std::string(Game&)> script;
        std::function<void(Game&)> check;
    };
    const Case cases[] = {
        {"wait", [](Game&) { return "wait 2.5s"; },
         [](Game& g) { EXPECT_DOUBLE_EQ(g.session.GameSeconds(), 2.5); }},
        {"at", [](Game&) { return "wait 1\n@4s back"; },
         [](Game& g) { EXPECT_DOUBLE_EQ(g.session.GameSeconds(), 4.0); }},
        {"tap", [](Game&) { return "tap Tappable"; },
         [](Game& g) { EXPECT_EQ(g.tapped->taps, 1); }},
        {"press", [](Game&) { return "press Button_Test"; },
         [](Game& g) { EXPECT_EQ(g.presses, 1); }},
        {"hold", [](Game&) { return "hold Button_Test 2s"; },
         [](Game& g) {
             EXPECT_DOUBLE_EQ(g.upAt - g.downAt, 2.0);
             EXPECT_EQ(g.presses, 0) << "a hold is no press";
         }},
        {"back", [](Game&) { return "back\nwait 1"; },
         [](Game& g) { EXPECT_EQ(g.back->backs, 1) << "the key is down for one frame"; }},
        {"away", [](Game&) { return "wait 2\naway 1h"; },
         [](Game& g) { EXPECT_EQ(Services::Get().clock->NowUtcSeconds() - g.startClock, 3602); }},
        {"restart",
         [](Game& g) { return "wait 2m\ndump " + (g.folder / "before.json") + "\nrestart 10m"; },
         [](Game& g) {
             EXPECT_EQ(g.session.scene().Find("Tappable"), nullptr) << "a new scene";
             EXPECT_EQ(Services::Get().clock->NowUtcSeconds() - g.startClock, 720);
             std::ifstream file(g.folder / "before.json");
             const double saved = nlohmann::json::parse(file)["money"].get<double>();
             EXPECT_GT(saved, 0.0);
             EXPECT_EQ(DataBase::Instance()->money, saved) << "loaded from the save";
         }},
        {"seed", [](Game&) { return "seed 7"; },
         [](Game& g) { EXPECT_EQ(g.session.scene().random().NextU64(), Random(7).NextU64()); }},
        {"dump", [](Game& g) { return "wait 1\ndump " + (g.folder / "state.json"); },
         [](Game& g) {
             std::ifstream file((g.folder / "state.json"));
             const nlohmann::json dump = nlohmann::json::parse(file);
             EXPECT_EQ(dump["gameTime"], 1);
             EXPECT_EQ(dump["producers"].size(), 9u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        EXPECT_FALSE(game.Play(c.script(game)));
        c.check(game);
        EXPECT_EQ(game.report.str(), "");
    }
}

TEST(ScriptRunner, QuitEndsTheScriptAndTheGameSaves) {
    Game game;
    EXPECT_TRUE(game.Play("wait 1\nquit\nwait 1h"));
    EXPECT_DOUBLE_EQ(game.session.GameSeconds(), 1.0);
    EXPECT_TRUE(Services::Get().store->HasKey("Dt"));
}

TEST(ScriptRunner, ADisabledButtonOrAnAbsentNameChangesNothingAndIsReported) {
    Game game;
    game.button->interactable = false;
    const std::string before = StateDump::Text(game.session);
    game.Play("press Button_Test\nhold Button_Test 0\ntap Nowhere\npress Tappable\n");
    EXPECT_EQ(game.presses, 0);
    EXPECT_EQ(game.downAt, -1.0);
    EXPECT_EQ(StateDump::Text(game.session), before);
    EXPECT_EQ(game.runner.unanswered(), 4);
    EXPECT_EQ(game.report.str(),
              "play.tws:1: Button_Test: the button is not interactable; nothing pressed\n"
              "play.tws:2: Button_Test: the button is not interactable; nothing pressed\n"
              "play.tws:3: Nowhere: no such object is shown\n"
              "play.tws:4: Tappable: no such object is shown\n");
}

TEST(ScriptRunner, TheSameSeedTwiceGivesTheSameDump) {
    const std::string script = "wait 3m\nseed 11\nwait 2m\n";
    std::string dumps[2];
    for (std::string& dump : dumps) {
        Game game;
        game.Play(script);
        dump = StateDump::Text(game.session, 17);
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    Game other;
    other.Play("wait 3m\nseed 12\nwait 2m\n");
    EXPECT_NE(StateDump::Text(other.session, 17), dumps[0]) << "the seed reaches the game";
}

}  // namespace
}  // namespace tw
