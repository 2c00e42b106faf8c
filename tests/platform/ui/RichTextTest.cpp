/*
 * Compares the runs parsed from tagged text with runs written out by hand. Small helpers build the
 * expected text and sprite runs, and each table pairs an input with its full result. The tables go
 * from ordinary strings through nested styles to broken tags, and a last test feeds in very long
 * and multi-byte input.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/RichText.h"

namespace tw {
namespace {

// Splits 0xRRGGBB into channels from 0 to 1: 0x2AC566 becomes 42, 197 and 102, each divided by
// 255. Alpha is passed separately and is opaque by default.
Vec4 Hex(unsigned rgb, unsigned alpha = 0xFF) {
    return Vec4(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha / 255.0f);
}

// A sprite index of -1 marks a run as text. No colour means that no colour tag is in force, which
// differs from any given colour.
RichTextRun Text(std::string text, std::optional<Vec4> color = std::nullopt, float size = 1.0f) {
    return RichTextRun{std::move(text), -1, color, size};
}

RichTextRun Sprite(int index, std::optional<Vec4> color = std::nullopt) {
    return RichTextRun{"", index, color, 1.0f};
}

using Runs = std::vector<RichTextRun>;

struct Case {
    std::string text;
    Runs runs;
};

// A style still open at the end of the string needs no closing tag, and a tag with nothing after
// it adds no empty run. A size of 180% becomes the factor 1.8.
TEST(RichText, StringsTheGameBuilds) {
    const Vec4 green = Hex(0x2AC566);
    const Case cases[] = {
        {"<sprite=0> 1.235<color=#2AC566> millions",
         {Sprite(0), Text(" 1.235"), Text(" millions", green)}},
        {"<sprite=1> 123 457", {Sprite(1), Text(" 123 457")}},
        {"5<color=#2AC566> billions", {Text("5"), Text(" billions", green)}},
        {"1 000<color=#2AC566>", {Text("1 000")}},  // the tag closes nothing visible
        {"Earnings <sprite=0> x2.5", {Text("Earnings "), Sprite(0), Text(" x2.5")}},
        {"Revenue<color=#91A8C8><size=180%> +1h</size>",
         {Text("Revenue"), Text(" +1h", Hex(0x91A8C8), 1.8f)}},
        {"Coins<color=#FFCE3B><size=180%>+30", {Text("Coins"), Text("+30", Hex(0xFFCE3B), 1.8f)}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
}

// Closing a tag brings back the style around it: c is red again after blue, and d has no colour.
// Eight digits carry alpha last, sprites take the size in force, and tag names match in upper or
// lower case.
TEST(RichText, NestedTagsRestoreTheOuterStyle) {
    const Vec4 red = Hex(0xFF0000), blue = Hex(0x0000FF, 0x80);
    const Case cases[] = {
        {"<color=#FF0000>a<color=#0000FF80>b</color>c</color>d",
         {Text("a", red), Text("b", blue), Text("c", red), Text("d")}},
        // colour and size are separate stacks: closing one leaves the other
        {"<color=#ff0000>a<size=50%>b</color>c</size>d",
         {Text("a", red), Text("b", red, 0.5f), Text("c", std::nullopt, 0.5f), Text("d")}},
        {"<size=200%><sprite=1></size>x", {RichTextRun{"", 1, std::nullopt, 2.0f}, Text("x")}},
        {"<COLOR=#FF0000>a</Color>b", {Text("a", red), Text("b")}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
}

// A tag that cannot be read stays in the text as typed and joins the run around it, so
// "<b>bold</b>" is one run. A known closing tag with nothing to close is dropped instead. In
// "<<color=#FF0000>x" the first bracket is text and the second still opens a tag.
TEST(RichText, UnknownOrMalformedTagsShowAsText) {
    const Case cases[] = {
        {"a < b > c", {Text("a < b > c")}},
        {"<b>bold</b>", {Text("<b>bold</b>")}},
        {"<color=#2AC56>x", {Text("<color=#2AC56>x")}},
        {"<color=#2AC56G>x", {Text("<color=#2AC56G>x")}},
        {"<color=green>x", {Text("<color=green>x")}},
        {"<sprite=>", {Text("<sprite=>")}},
        {"<sprite=-1>", {Text("<sprite=-1>")}},
        {"<sprite=123456>", {Text("<sprite=123456>")}},
        {"<size=abc%>", {Text("<size=abc%>")}},
        {"<size=-5%>x", {Text("<size=-5%>x")}},
        {"<size=50>x", {Text("<size=50>x")}},
        {"<color=#2AC566", {Text("<color=#2AC566")}},
        {"<<color=#FF0000>x", {Text("<"), Text("x", Hex(0xFF0000))}},
        {"</color>stray</size>", {Text("stray")}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
}

TEST(RichText, HostileInputStaysLinearAndIntact) {
    // Each bracket could begin a tag. Searching to the end of the string from every one would take
    // about five billion steps for 100000 of them.
    const std::string angles(100000, '<');
    const Runs runs = ParseRichText(angles);
    // Must stop the test on failure, since the next line reads the first run.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, angles);
    const std::string utf8 = "Pусский <sprite=0> 简体中文";
    EXPECT_EQ(ParseRichText(utf8), (Runs{Text("Pусский "), Sprite(0), Text(" 简体中文")}));
}

}  // namespace
}  // namespace tw
