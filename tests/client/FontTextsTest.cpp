/*
 * Checks that the texts gathered from the locale folder include language names in several scripts
 * and loading messages, ellipsis character included.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FontTexts.h"
#include "platform/core/Paths.h"

namespace tw {
namespace {

TEST(FontTextsTest, TheAtlasGetsEveryLanguagesTexts) {
    const std::vector<std::string> texts = FontTexts(DataDir() + "/locale");
    for (const char* text :
         {"English", "Русский", "日本", "한국의", "中國傳統的", "加载中…", "Wird geladen…"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
}

}  // namespace
}  // namespace tw
