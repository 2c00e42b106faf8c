/*
 * Pins how ScriptReader turns the text of a play script into a list of actions, and the exact
 * message with which a bad line stops it. Commands for the interface carry their arguments in the
 * action's command member, while the other kinds use fields of the action itself. Errors begin
 * with the source and line, so the label given to Read, or --do for option lines, is part of the
 * expected text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ScriptReader.h"

namespace tw {
namespace {

using Kind = ScriptAction::Kind;

// The script comes from the stream; play.tws is only the label that the expected messages begin
// with.
std::vector<ScriptAction> Read(const std::string& text) {
    std::istringstream in(text);
    return ScriptReader::Read(in, "play.tws");
}

TEST(ScriptReader, ReadsEveryActionWithItsArguments) {
    using Command = UiCommand::Kind;
    // One script line and the action it must become. Command::None belongs to the kinds that are
    // not interface commands.
    struct Case {
        const char* line;
        Kind kind;
        Command command;
        double seconds;    // of the command or the action
        const char* name;  // of the command, or the dump's file
        std::uint64_t seed;
    };
    // Durations become seconds: 2.5m is 2.5 * 60 = 150, 3h is 3 * 3600 = 10800, and a bare number
    // is seconds already. A bare dump is an interface command, but dump with a path is an action
    // of its own kind. The seed is the largest 64-bit value, which would not survive a detour
    // through double.
    const Case cases[] = {
        {"wait 90", Kind::Command, Command::Wait, 90, "", 0},
        {"wait 2.5m", Kind::Command, Command::Wait, 150, "", 0},
        {"tap Producer_0", Kind::Command, Command::Tap, 0, "Producer_0", 0},
        {"press Button_Upgrade", Kind::Command, Command::Press, 0, "Button_Upgrade", 0},
        {"hold Button_Upgrade 3s", Kind::Command, Command::Hold, 3, "Button_Upgrade", 0},
        {"back", Kind::Command, Command::Back, 0, "", 0},
        {"open Producer 2", Kind::Command, Command::Open, 0, "Producer", 0},
        {"dump", Kind::Command, Command::Dump, 0, "", 0},
        {"away 3h", Kind::Away, Command::None, 10800, "", 0},
        {"restart", Kind::Restart, Command::None, 0, "", 0},
        {"restart 0.5h", Kind::Restart, Command::None, 1800, "", 0},
        {"seed 18446744073709551615", Kind::Seed, Command::None, 0, "", 18446744073709551615ull},
        {"dump out/state.json", Kind::Dump, Command::None, 0, "out/state.json", 0},
        {"quit", Kind::Quit, Command::None, 0, "", 0},
    };
    for (const Case& c : cases) {
        const std::vector<ScriptAction> actions = Read(c.line);
        // Must be an ASSERT: the checks below index the first action.
        ASSERT_EQ(actions.size(), 1u) << c.line;
        const ScriptAction& a = actions[0];
        EXPECT_EQ(a.kind, c.kind) << c.line;
        EXPECT_EQ(a.command.kind, c.command) << c.line;
        // Which member holds the seconds depends on the kind, and the same goes for the name
        // below; comparing the wrong one would test a field the reader had no reason to fill.
        EXPECT_DOUBLE_EQ(a.kind == Kind::Command ? a.command.seconds : a.seconds, c.seconds)
            << c.line;
        EXPECT_EQ(a.kind == Kind::Command ? a.command.name : a.file, c.name) << c.line;
        EXPECT_EQ(a.seed, c.seed) << c.line;
        // -1 marks a line without an @ time.
        EXPECT_EQ(a.at, -1.0) << c.line;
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
    EXPECT_EQ(actions[2].command.kind, UiCommand::Kind::Press);
    EXPECT_EQ(actions[2].line, 5);
}

TEST(ScriptReader, MalformedLinesStopWithTheFileAndLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n",
         "play.tws:2: unknown action \"jump\" (tap, press, hold, back, wait, open, dump, away, "
         "restart, seed or quit)"},
        {"wait\n", "play.tws:1: expected 'wait SECONDS'"},
        {"tap\n", "play.tws:1: expected 'tap BUILDING'"},
        {"hold Button_Upgrade\n", "play.tws:1: expected 'hold BUTTON SECONDS'"},
        {"back now\n", "play.tws:1: expected 'back'"},
        {"open\n", "play.tws:1: expected 'open PANEL [INDEX]'"},
        {"open Producer two\n", "play.tws:1: 'two' is no index (a whole number from 0)"},
        {"dump a.json b.json\n", "play.tws:1: dump takes 1 argument, not 2 arguments"},
        {"restart 1h 2h\n", "play.tws:1: restart takes at most one argument, not 2 arguments"},
        {"wait ten\n", "play.tws:1: 'ten' is no number of seconds from 0 to 86400"},
        {"wait -5\n", "play.tws:1: '-5' is no number of seconds from 0 to 86400"},
        {"wait nan\n", "play.tws:1: 'nan' is no number of seconds from 0 to 86400"},
        {"wait 1e9\n", "play.tws:1: '1e9' is no number of seconds from 0 to 86400"},
        {"wait 5d\n", "play.tws:1: '5d' is no number of seconds from 0 to 86400"},
        {"wait 1.2.3\n", "play.tws:1: '1.2.3' is no number of seconds from 0 to 86400"},
        {"hold b 25h\n", "play.tws:1: '25h' is no number of seconds from 0 to 86400"},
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
            // Reached only if Read did not throw; without this an accepted script would pass
            // unnoticed.
            ADD_FAILURE() << c.script << " was accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(ScriptReader, AFileThatCannotBeOpenedIsAScriptError) {
    // A path that cannot be opened throws the same type as a malformed line, so one catch serves
    // both.
    EXPECT_THROW(ScriptReader::ReadFile("/nonexistent/play.tws"), ScriptError);
}

// --do lines are read as one source, each option a line of it.
TEST(ScriptReader, OptionLinesAreNumberedInTheirOrder) {
    const std::vector<ScriptAction> actions = ScriptReader::ReadLines({"tap F_Office", "away 1h"});
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[1].kind, Kind::Away);
    try {
        ScriptReader::ReadLines({"back", "tapp F_Office"});
        ADD_FAILURE() << "a misspelt command was accepted";
    } catch (const ScriptError& e) {
        // rfind from position 0 can match only at the start, so this compares a prefix and leaves
        // the list of known actions after it open.
        EXPECT_EQ(std::string(e.what()).rfind("--do:2: unknown action \"tapp\"", 0), 0u)
            << e.what();
    }
}

}  // namespace
}  // namespace tw
