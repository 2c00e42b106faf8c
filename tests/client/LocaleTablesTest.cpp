/*
 * Tests the translation checker on small made-up tables, then uses it on the shipped ones. In both
 * cases the font atlas is built first from the texts in question, because a character left out of
 * the build would be reported as undrawable. Each shipped language is then compared with en-US,
 * key by key.
 */
#include <gtest/gtest.h>

#include "FontTexts.h"
#include "FontsFixture.h"
#include "LocaleCheck.h"
#include "platform/core/Paths.h"
#include "platform/services/Localization.h"

namespace tw {
namespace {

// The atlas is baked from the texts, as the client bakes it.
class LocaleTablesTest : public FontsFixture {
protected:
    static std::vector<std::string> TextsOf(const std::vector<LocaleTable>& tables) {
        std::vector<std::string> texts;
        for (const LocaleTable& table : tables) {
            for (const auto& entry : table) texts.push_back(entry.second);
        }
        return texts;
    }
};

TEST_F(LocaleTablesTest, ACheckedTableNamesEveryLostTagAndUndrawableCharacter) {
    const LocaleTable english = {
        {"away", "Away for {timerFormatted}: <sprite=0> <color=#2AC566>+{0}</color>"},
        {"title", "Store"},
        {"ok", "OK"}};
    // Markup may move; its values and names may not change.
    const LocaleTable moved = {
        {"away", "<color=#2AC566>+{0}</color> <sprite=0>（{timerFormatted}）"},
        {"title", "ショップ"},
        {"ok", "OK"}};
    // The first text loses its sprite, renames the timer and changes the colour, which together
    // give one line; "ok" is left out and "extra" added.
    const LocaleTable broken = {
        {"away", "Weg {timer}: <color=#FFFFFF>+{0}</color>"},
        {"title", "Sklep \u0F40 \U0001F600"},  // Tibetan, and an emoji beyond 16 bits
        {"extra", "?"}};
    // The broken texts are baked as well, so U+0F40 is reported because the fonts have no glyph
    // for it, not because nobody asked for it.
    ASSERT_TRUE(fonts.Build(1.0f, TextsOf({english, moved, broken})));
    const LocaleCheck check(fonts);
    EXPECT_TRUE(check.Problems("ja", moved, english).empty());
    // Lines follow the sorted English keys (away, ok, title), and added keys come last.
    EXPECT_EQ(
        check.Problems("xx", broken, english),
        (std::vector<std::string>{
            "xx: 'away' does not keep the parameters and tags of \"Away for "
            "{timerFormatted}: <sprite=0> <color=#2AC566>+{0}</color>\": \"Weg {timer}: "
            "<color=#FFFFFF>+{0}</color>\"",
            "xx: 'ok' is missing", "xx: 'title' has U+0F40, which the font atlas lacks",
            "xx: 'title' has U+1F600, which the font atlas lacks", "xx: 'extra' is not in en-US"}));
}

TEST_F(LocaleTablesTest, EveryShippedTranslationKeepsTheMarkupAndDraws) {
    ASSERT_TRUE(fonts.Build(1.0f, FontTexts(DataDir() + "/locale")));
    const LocaleCheck check(fonts);
    const LocaleTable english = LocaleCheck::Load(DataPath("locale/en-US.json"));
    for (const std::string& code : Localization::AvailableLanguages()) {
        const LocaleTable table = LocaleCheck::Load(DataPath("locale/" + code + ".json"));
        // ADD_FAILURE does not stop the test, so one run lists the problems of all languages.
        for (const std::string& problem : check.Problems(code, table, english))
            ADD_FAILURE() << problem;
    }
}

}  // namespace
}  // namespace tw
