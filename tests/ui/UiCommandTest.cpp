/*
 * Checks the parser that turns one line of text into a UiCommand. One table holds lines that must
 * parse, with every field of the result, and the other holds lines that must be refused, with the
 * exact message.
 */
#include <gtest/gtest.h>

#include "ui/UiCommand.h"

namespace tw {
namespace {

// Fields a form does not use are expected to be empty or 0, and so is an index left out, as in
// "open Stats". Times come out in seconds whatever their suffix: 2.5m is 2.5 * 60 = 150 and 1h is
// 3600. Blank lines and # lines give Kind::None instead of an error.
TEST(UiCommandTest, ReadsEveryForm) {
    using Kind = UiCommand::Kind;
    struct Case {
        const char* line;
        Kind kind;
        const char* name;
        double seconds;
        int index;
    };
    const Case cases[] = {
        {"tap F_Producer_0", Kind::Tap, "F_Producer_0", 0, 0},
        {"  press   panel_Office/card_3/button_buy ", Kind::Press, "panel_Office/card_3/button_buy",
         0, 0},
        {"hold button_upgradeLvl 1.5", Kind::Hold, "button_upgradeLvl", 1.5, 0},
        {"back", Kind::Back, "", 0, 0},
        {"wait 30", Kind::Wait, "", 30, 0},
        {"wait 2.5m", Kind::Wait, "", 150, 0},
        {"hold button_upgradeLvl 1h", Kind::Hold, "button_upgradeLvl", 3600, 0},
        {"open Producer 3", Kind::Open, "Producer", 0, 3},
        {"open Stats", Kind::Open, "Stats", 0, 0},
        {"dump", Kind::Dump, "", 0, 0},
        {"", Kind::None, "", 0, 0},
        {"# buy the second line", Kind::None, "", 0, 0},
    };
    for (const Case& c : cases) {
        const UiCommand command = UiCommand::Parse(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.name, c.name) << c.line;
        EXPECT_DOUBLE_EQ(command.seconds, c.seconds) << c.line;
        EXPECT_EQ(command.index, c.index) << c.line;
    }
}

// The limit applies after the suffix: 25h is 90000 s, above 86400, though 25 alone would pass.
// Surplus words are refused as well as missing ones.
TEST(UiCommandTest, SaysWhatIsWrongWithALine) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"tapp F_Office", "unknown command 'tapp' (tap, press, hold, back, wait, open or dump)"},
        {"tap", "expected 'tap BUILDING'"},
        {"back now", "expected 'back'"},
        {"hold button_x", "expected 'hold BUTTON SECONDS'"},
        {"wait soon", "'soon' is no number of seconds from 0 to 86400"},
        {"wait -1", "'-1' is no number of seconds from 0 to 86400"},
        {"wait 1e9", "'1e9' is no number of seconds from 0 to 86400"},
        {"wait nan", "'nan' is no number of seconds from 0 to 86400"},
        {"wait 25h", "'25h' is no number of seconds from 0 to 86400"},
        {"wait 5d", "'5d' is no number of seconds from 0 to 86400"},
        {"open Producer x", "'x' is no index (a whole number from 0)"},
    };
    for (const Case& c : cases) {
        try {
            UiCommand::Parse(c.line);
            // Reached only when Parse returns without throwing, so a line wrongly accepted fails
            // the test by name.
            ADD_FAILURE() << "accepted '" << c.line << "'";
        } catch (const UiCommandError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace tw
