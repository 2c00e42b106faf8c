/*
 * Renders one sample of each notice through every available language and checks that the template
 * exists and that its placeholders were filled. Without a Localization the text falls back to the
 * key followed by name=value pairs.
 */
#include <gtest/gtest.h>

#include "platform/services/Localization.h"
#include "platform/services/PlayerNotice.h"

namespace tw {
namespace {

// Every notice the game gives reads in every language with its values in it.
TEST(PlayerNoticeTest, ReadsInTheLanguageShownWithItsValues) {
    const PlayerNotice notices[] = {
        {"notice_save_damaged", {{"path", "/home/p/save.db.damaged-1"}}},
        {"notice_save_failed", {{"problem", "disk full"}}},
        {"notice_record_unreadable", {}},
        {"notice_record_kept", {{"kept", "Dt_damaged_2"}}},
        {"notice_values_unreadable", {{"fields", "money, gems"}}},
        {"notice_values_kept", {{"fields", "money, gems"}, {"kept", "Dt_damaged_2"}}},
    };
    Localization localization;
    EXPECT_EQ(notices[1].Text(&localization), "Your progress could not be saved (disk full).");
    for (const std::string& code : Localization::AvailableLanguages()) {
        localization.SetLanguage(code);
        for (const PlayerNotice& notice : notices) {
            const std::string text = notice.Text(&localization);
            // Getting the key back would mean that the language has no template for this notice.
            EXPECT_NE(text, notice.key) << code;
            // A brace left in the text means the template names a placeholder that the notice has
            // no value for.
            EXPECT_EQ(text.find('{'), std::string::npos) << code << ": " << text;
            for (const auto& [name, value] : notice.values)
                EXPECT_NE(text.find(value), std::string::npos) << code << ": " << text;
        }
    }
    // The values follow in the order they were given, fields before kept.
    EXPECT_EQ(notices[5].Text(nullptr), "notice_values_kept fields=money, gems kept=Dt_damaged_2");
}

}  // namespace
}  // namespace tw
