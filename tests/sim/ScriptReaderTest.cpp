#include <gtest/gtest.h>

#include <sstream>

#include "ScriptReader.h"

namespace tw {
namespace {

using Kind = ScriptAction::Kind;

std::vector<ScriptAction> Read(const std::string& text) {
    std::istringstream in(text);
    return ScriptReader::Read(in, "play.tws");
}

TEST(ScriptReader, ReadsEveryActionWithItsArguments) {
    struct Case {
        const char* line;
        Kind kind;
        double seconds;
        const char* target;
        std::uint64_t seed;
    };
    const Case cases[] = {
        {"wait 90", Kind::Wait, 90, "", 0},
        {"wait 2.5m", Kind::Wait, 150, "", 0},
        {"tap Producer_0", Kind::Tap, 0, "Producer_0", 0},
        {"press Button_Upgrade", Kind::Press, 0, "Button_Upgrade", 0},
        {"hold Button_Upgrade 3s", Kind::Hold, 3, "Button_Upgrade", 0},
        {"back", Kind::Back, 0, "", 0},
        {"away 3h", Kind::Away, 10800, "", 0},
        {"restart", Kind::Restart, 0, "", 0},
        {"restart 0.5h", Kind::Restart, 1800, "", 0},
        {"seed 18446744073709551615", Kind::Seed, 0, "", 18446744073709551615ull},
        {"dump out/state.json", Kind::Dump, 0, "out/state.json", 0},
        {"quit", Kind::Quit, 0, "", 0},
    };
    for (const Case& c : cases) {
        const std::vector<ScriptAction> actions = Read(c.line);
        ASSERT_EQ(actions.size(), 1u) << c.line;
        EXPECT_EQ(actions[0].kind, c.kind) << c.line;
        EXPECT_DOUBLE_EQ(actions[0].seconds, c.seconds) << c.line;
        EXPECT_EQ(actions[0].target, c.target) << c.line;
        EXPECT_EQ(actions[0].seed, c.seed) << c.line;
        EXPECT_EQ(actions[0].at, -1.0) << c.line;
    }
}

TEST(ScriptReader, SkipsCommentsAndBlankLinesAndKeepsLineNumbersAndTimes) {
    const std::vector<ScriptAction> actions = Read(
        "# a new game\n"
        "\n"
        "wait 10   # let the first body go\n"
        "@1m tap Office\n"
        "  @1m press Button_Close\n");
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].line, 3);
    EXPECT_EQ(actions[1].line, 4);
    EXPECT_EQ(actions[1].at, 60.0);
    EXPECT_EQ(actions[2].kind, Kind::Press);
    EXPECT_EQ(actions[2].line, 5);
}

TEST(ScriptReader, MalformedLinesStopWithTheFileAndLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", "play.tws:2: unknown action \"jump\""},
        {"wait\n", "play.tws:1: wait takes 1 argument, not 0 arguments"},
        {"tap\n", "play.tws:1: tap takes 1 argument, not 0 arguments"},
        {"hold Button_Upgrade\n", "play.tws:1: hold takes 2 arguments, not 1 argument"},
        {"back now\n", "play.tws:1: back takes no arguments, not 1 argument"},
        {"restart 1h 2h\n", "play.tws:1: restart takes at most one argument, not 2 arguments"},
        {"wait ten\n", "play.tws:1: bad duration \"ten\" (a number with s, m or h)"},
        {"wait -5\n", "play.tws:1: bad duration \"-5\" (a number with s, m or h)"},
        {"wait nan\n", "play.tws:1: bad duration \"nan\" (a number with s, m or h)"},
        {"wait 1e9\n", "play.tws:1: bad duration \"1e9\" (a number with s, m or h)"},
        {"wait 5d\n", "play.tws:1: bad duration \"5d\" (a number with s, m or h)"},
        {"wait 1.2.3\n", "play.tws:1: bad duration \"1.2.3\" (a number with s, m or h)"},
        {"away 3hours\n", "play.tws:1: bad duration \"3hours\" (a number with s, m or h)"},
        {"seed -1\n", "play.tws:1: bad seed \"-1\" (a whole number from 0)"},
        {"seed 18446744073709551616\n",
         "play.tws:1: bad seed \"18446744073709551616\" (a whole number from 0)"},
        {"@x wait 1\n", "play.tws:1: bad time \"x\" (a number with s, m or h)"},
        {"@1m\n", "play.tws:1: an action must follow @1m"},
        {"wait 2m\n@1m back\n", "play.tws:2: time @1m is earlier than the script has reached"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.script);
            ADD_FAILURE() << c.script << " was accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(ScriptReader, AFileThatCannotBeOpenedIsAScriptError) {
    EXPECT_THROW(ScriptReader::ReadFile("/nonexistent/play.tws"), ScriptError);
}

}  // namespace
}  // namespace tw
