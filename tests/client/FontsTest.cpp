#include <gtest/gtest.h>

#include "FontsFixture.h"

namespace tw {
namespace {

using FontsTest = FontsFixture;

TEST_F(FontsTest, HoldsTheGlyphsOfTheTextsInEveryScript) {
    ASSERT_TRUE(
        fonts.Build(1.0f, {"简体中文", "中國傳統的", "한국의", "日本", "Pусский", "Français"}));
    const ImWchar wanted[] = {0x7B80, 0x570B, 0xD55C, 0x65E5, 0x0443, 0x00E7, u'A'};
    for (ImWchar c : wanted)
        EXPECT_NE(fonts.body()->FindGlyphNoFallback(c), nullptr) << std::hex << c;
    // Only what the texts use is baked: a common character none of them has is absent.
    EXPECT_EQ(fonts.body()->FindGlyphNoFallback(0x732B), nullptr);
}

TEST_F(FontsTest, RefitBakesAtTheNewPixelRatioOnlyWhenItChanged) {
    ASSERT_TRUE(fonts.Build(1.0f, {"English"}));
    EXPECT_FLOAT_EQ(fonts.body()->FontSize, Fonts::kBodySize);
    EXPECT_FALSE(fonts.Refit(1.0f));
    EXPECT_TRUE(fonts.Refit(2.0f));
    EXPECT_FLOAT_EQ(fonts.body()->FontSize, Fonts::kBodySize * 2.0f);
    EXPECT_FLOAT_EQ(ImGui::GetIO().FontGlobalScale, 0.5f);
}

// Labels draw from the smallest face at least their size, so text is never blown up.
TEST_F(FontsTest, LabelsDrawFromTheSmallestFaceAtLeastTheirSize) {
    struct Case {
        float ratio, pixels, face;
    };
    const Case cases[] = {{1, 12, 24},  {1, 24, 24}, {1, 30, 40},  {1, 64, 64},
                          {1, 100, 64}, {2, 30, 48}, {2, 100, 128}};
    for (const Case& c : cases) {
        ASSERT_TRUE(fonts.Build(c.ratio, {"English"}));
        EXPECT_FLOAT_EQ(fonts.label(c.pixels)->FontSize, c.face) << c.ratio << " " << c.pixels;
    }
}

}  // namespace
}  // namespace tw
