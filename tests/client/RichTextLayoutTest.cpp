#include <gtest/gtest.h>

#include <cmath>

#include "RichTextLayout.h"

namespace tw {
namespace {

// Every character is half the font size wide: widths are easy to reckon.
class HalfWidth : public TextMetrics {
public:
    float Width(std::string_view text, float pixels) const override {
        return static_cast<float>(text.size()) * pixels * 0.5f;
    }
};

class RichTextLayoutTest : public ::testing::Test {
protected:
    TextBlock Lay(const std::string& markup, Vec2 box, UiTextAlign align = UiTextAlign::TopLeft,
                  float pixels = 20.0f) const {
        return layout.Layout(ParseRichText(markup), pixels, box, align);
    }
    HalfWidth metrics;
    RichTextLayout layout{metrics};
};

TEST_F(RichTextLayoutTest, MoneyIconSitsInTheTextFlowBeforeTheAmount) {
    const TextBlock block = Lay("<sprite=0> 1 234<color=#2AC566> M", Vec2(400, 40));
    ASSERT_EQ(block.runs.size(), 3u);
    const PlacedRun& icon = block.runs[0];
    EXPECT_EQ(icon.sprite, 0);
    const float side = 20.0f * RichTextLayout::kIconSize;
    EXPECT_FLOAT_EQ(icon.pixels, side);
    // Centred in its advance and on the text line.
    EXPECT_FLOAT_EQ(icon.position.x, (20.0f * RichTextLayout::kIconAdvance - side) * 0.5f);
    EXPECT_FLOAT_EQ(icon.position.y, (20.0f - side) * 0.5f);
    EXPECT_EQ(block.runs[1].text, " 1 234");
    EXPECT_FLOAT_EQ(block.runs[1].position.x, 20.0f * RichTextLayout::kIconAdvance);
    EXPECT_FALSE(block.runs[1].color.has_value());
    EXPECT_EQ(block.runs[2].text, " M");
    ASSERT_TRUE(block.runs[2].color.has_value());
    EXPECT_NEAR(block.runs[2].color->y, 0xC5 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(block.size.x, 24.0f + 8 * 10.0f);
}

TEST_F(RichTextLayoutTest, AlignsTheBlockInItsBox) {
    struct Case {
        UiTextAlign align;
        Vec2 at;
    };
    // "abcd" at 20 px is 40 wide and 20 high in a 100 x 60 box.
    const Case cases[] = {
        {UiTextAlign::TopLeft, {0, 0}},       {UiTextAlign::Top, {30, 0}},
        {UiTextAlign::TopRight, {60, 0}},     {UiTextAlign::Left, {0, 20}},
        {UiTextAlign::Center, {30, 20}},      {UiTextAlign::Right, {60, 20}},
        {UiTextAlign::BottomLeft, {0, 40}},   {UiTextAlign::Bottom, {30, 40}},
        {UiTextAlign::BottomRight, {60, 40}},
    };
    for (const Case& c : cases) {
        const TextBlock block = Lay("abcd", Vec2(100, 60), c.align);
        ASSERT_EQ(block.runs.size(), 1u);
        EXPECT_FLOAT_EQ(block.runs[0].position.x, c.at.x) << static_cast<int>(c.align);
        EXPECT_FLOAT_EQ(block.runs[0].position.y, c.at.y) << static_cast<int>(c.align);
    }
}

TEST_F(RichTextLayoutTest, WrapsAtSpacesAndBreaksAtNewlines) {
    // Seven characters (70 px) fit a line; each line is centred without its edge spaces.
    const TextBlock block = Lay("aaa bbb ccc\ndd", Vec2(75, 200), UiTextAlign::Top);
    ASSERT_EQ(block.runs.size(), 3u);
    EXPECT_EQ(block.runs[0].text, "aaa bbb");
    EXPECT_EQ(block.runs[1].text, "ccc");
    EXPECT_EQ(block.runs[2].text, "dd");
    EXPECT_FLOAT_EQ(block.runs[1].position.x, (75.0f - 30.0f) * 0.5f);
    const float line = 20.0f * RichTextLayout::kLineSpacing;
    EXPECT_FLOAT_EQ(block.runs[1].position.y, line);
    EXPECT_FLOAT_EQ(block.runs[2].position.y, 2 * line);
    EXPECT_FLOAT_EQ(block.size.y, 2 * line + 20.0f);
    EXPECT_TRUE(block.fits);
    // An amount's digit groups stay together.
    const TextBlock price = Lay("cost 1 234 567", Vec2(100, 200));
    ASSERT_EQ(price.runs.size(), 2u);
    EXPECT_EQ(price.runs[1].text, "1 234 567");
    // Chinese breaks between characters (three bytes, so 30 px, each here).
    const TextBlock chinese = Lay("简体中文简体", Vec2(75, 200));
    ASSERT_EQ(chinese.runs.size(), 3u);
    EXPECT_EQ(chinese.runs[0].text, "简体");
    EXPECT_EQ(chinese.runs[2].text, "简体");
    EXPECT_TRUE(chinese.fits);
    // A katakana word stays whole, and a closing mark never begins a line.
    const TextBlock katakana = Lay("プレステージ", Vec2(75, 200));
    ASSERT_EQ(katakana.runs.size(), 1u);
    EXPECT_FALSE(katakana.fits);
    const TextBlock japanese = Lay("コインを集める", Vec2(100, 200));
    ASSERT_EQ(japanese.runs.size(), 3u);
    EXPECT_EQ(japanese.runs[0].text, "コイン");
    EXPECT_EQ(japanese.runs[1].text, "を集め");
    const TextBlock done = Lay("任务完成！", Vec2(125, 200));
    ASSERT_EQ(done.runs.size(), 2u);
    EXPECT_EQ(done.runs[1].text, "成！");
    // A word longer than the line stays whole and marks the block as not fitting.
    EXPECT_FALSE(Lay("abcdefghij", Vec2(75, 200)).fits);
}

TEST_F(RichTextLayoutTest, SizeTagsScaleTheirRunAndShareTheBaseline) {
    const TextBlock block = Lay("<size=200%>A</size>b<size=50%><sprite=1>", Vec2(400, 100));
    ASSERT_EQ(block.runs.size(), 3u);
    EXPECT_FLOAT_EQ(block.runs[0].pixels, 40.0f);
    EXPECT_FLOAT_EQ(block.runs[1].pixels, 20.0f);
    EXPECT_FLOAT_EQ(block.runs[1].position.x, 20.0f);
    // Both baselines at 0.8 of the tallest line.
    EXPECT_FLOAT_EQ(block.runs[0].position.y + 40.0f * RichTextLayout::kAscent,
                    block.runs[1].position.y + 20.0f * RichTextLayout::kAscent);
    EXPECT_FLOAT_EQ(block.runs[2].pixels, 10.0f * RichTextLayout::kIconSize);

    const TextBlock sizeless = Lay("<size=0%>gone</size>kept", Vec2(400, 100));
    ASSERT_EQ(sizeless.runs.size(), 1u);
    EXPECT_EQ(sizeless.runs[0].text, "kept");
    EXPECT_FLOAT_EQ(sizeless.runs[0].position.x, 0.0f);
    EXPECT_TRUE(layout.Layout(ParseRichText("x"), std::nanf(""), Vec2(10), UiTextAlign::Center)
                    .runs.empty());
}

TEST_F(RichTextLayoutTest, AutoSizeTakesTheLargestSizeThatFits) {
    const auto runs = ParseRichText("abcdef");
    // Six characters in 90 px fit up to 30 px; 24 px of height caps it first.
    EXPECT_FLOAT_EQ(layout.LayoutToFit(runs, 8, 60, Vec2(90, 100), UiTextAlign::Center).pixels, 30);
    EXPECT_FLOAT_EQ(layout.LayoutToFit(runs, 8, 60, Vec2(90, 24), UiTextAlign::Center).pixels, 24);
    // Two words fit a narrow box by wrapping, or on one line when it may not wrap.
    const auto words = ParseRichText("abc def");
    EXPECT_FLOAT_EQ(layout.LayoutToFit(words, 8, 60, Vec2(60, 100), UiTextAlign::Center).pixels,
                    40);
    EXPECT_FLOAT_EQ(
        layout.LayoutToFit(words, 8, 60, Vec2(60, 100), UiTextAlign::Center, false).pixels, 17);
    // Nothing fits: the smallest size, overflowing.
    const TextBlock tiny = layout.LayoutToFit(runs, 8, 60, Vec2(10, 5), UiTextAlign::Center);
    EXPECT_FLOAT_EQ(tiny.pixels, 8);
    EXPECT_FALSE(tiny.fits);
}

}  // namespace
}  // namespace tw
