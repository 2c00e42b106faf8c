/*
 * Tests Localization first on small tables written for the purpose, then on the shipped ones. The
 * fixture gives each test a folder with a table per language and captures the log, so a test
 * overwrites just the tables it cares about and can check which messages appear. The constructor
 * loads the tables, SetLanguage() picks the one that Get() reads and tells the subscribers, and
 * English fills in for texts a table lacks. The last two tests compare the shipped tables with the
 * English one and with the lists of untranslated keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/DataError.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/Localization.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/TempFolder.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A locale folder of its own per test, every language a copy of en-US unless
// the test writes it; log lines are captured.
class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        // A table is written for each language on offer because loading fails when one is missing.
        // The body can already use folder and english, as members are initialised before it runs.
        for (const std::string& code : Localization::AvailableLanguages()) Write(code, english);
        SetLogSink([this](std::string_view, std::string_view line) { log.emplace_back(line); });
    }
    // The sink holds this fixture's address, so it must be gone before log is destroyed.
    ~LocalizationTest() override { SetLogSink(nullptr); }
    void Write(const std::string& code, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before a Localization reads it. Binary mode keeps line ends as written, which the
        // byte position in the syntax case relies on.
        std::ofstream(folder / (code + ".json"), std::ios::binary) << text;
    }

    TempFolder temp;
    // Built from temp, so it has to stay declared after it.
    const fs::path folder{temp.Path()};
    std::vector<std::string> log;
    const std::string english = R"({
        "level": "Level",
        "ui_numbers_example": "{0} of {0}",
        "welcome_away": "You were away {timerFormatted}!",
        "odd_braces": "{ {} {0:00} {missing} {{0}}",
        "only_english": "English only"
    })";
};

TEST_F(LocalizationTest, NamedParametersAreFilledFromTheHolder) {
    Localization loc(folder.string());
    LocalizationParams params;
    params.Set("0", "3");
    params.Set("timerFormatted", "01d 02h 03m 04s");
    params.Set("0", "{timerFormatted}");  // a later value replaces; values are not expanded again
    EXPECT_EQ(loc.Get("ui_numbers_example", params), "{timerFormatted} of {timerFormatted}");
    EXPECT_EQ(loc.Get("welcome_away", params), "You were away 01d 02h 03m 04s!");
    // Only the inner {0} of {{0}} is a known name and is replaced; the outer braces stay. Empty
    // braces, a format suffix and an unknown name are left as they are.
    EXPECT_EQ(loc.Get("odd_braces", params), "{ {} {0:00} {missing} {{timerFormatted}}");
    EXPECT_EQ(loc.Get("level", params), "Level");
    EXPECT_EQ(loc.Get("welcome_away"), "You were away {timerFormatted}!");
}

TEST_F(LocalizationTest, MissingKeyShowsTheKeyAndIsLoggedOnce) {
    // This table lacks only_english, so the lookup further down has to fall back to English.
    Write("de", R"({"level": "Stufe"})");
    Localization loc(folder.string());
    EXPECT_EQ(loc.Get("no_such_key"), "no_such_key");
    EXPECT_EQ(loc.Get("no_such_key"), "no_such_key");
    loc.SetLanguage("de");
    EXPECT_EQ(loc.Get("level"), "Stufe");
    EXPECT_EQ(loc.Get("only_english"), "English only");
    EXPECT_EQ(loc.Get("only_english"), "English only");
    // Four lookups failed but two lines were logged, since a repeated miss stays silent. A key
    // unknown even in English and a key merely untranslated get different messages.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "localisation: missing key 'no_such_key'",
                       "localisation: 'only_english' missing in de, English shown"}));
}

TEST_F(LocalizationTest, BrokenTableStopsLoadingWithFileAndPosition) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;  // after the file name
    };
    // Counting for the syntax case: the first line with its line break takes 20 bytes, the space,
    // "coins" and the next space bring it to 29, and the 8 bytes of "Monety" end at 37.
    const Case cases[] = {
        // the position is where the unexpected token ends: the closing quote of "Monety"
        {"syntax", "{\"level\": \"Poziom\",\n \"coins\" \"Monety\"}",
         ": malformed JSON at byte 37"},
        {"not text", R"({"level": 5})", ": level: expected a text"},
        {"not a table", R"(["level"])", ": (top level): expected an object"},
    };
    for (const Case& c : cases) {
        Write("pl", c.text);
        const std::string file = (folder / "pl.json").string();
        try {
            // Polish is never selected here, yet its table stops the constructor: a broken file
            // shows up at the start and not at the first switch.
            Localization loc(folder.string());
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.what(), file + c.message) << c.name;
        }
    }
    fs::remove(folder / "pl.json");
    EXPECT_THROW(Localization loc(folder.string()), DataError);
}

TEST_F(LocalizationTest, SwitchingNotifiesSubscribersWhoMayLeaveMeanwhile) {
    Write("ja", R"({"level": "レベル"})");
    Localization loc(folder.string());
    std::vector<std::string> heard;
    // Only the addresses of these two are used, as the keys by which subscribers are told apart.
    int first = 0, second = 0;
    // The first subscriber removes itself and the second while the notification is still under
    // way, so the second must not be called any more. The text it hears is already Japanese, which
    // means the switch is complete before anyone is told.
    loc.Subscribe(&first, [&] {
        heard.push_back("first " + loc.Get("level"));
        loc.Unsubscribe(&first);
        loc.Unsubscribe(&second);
    });
    loc.Subscribe(&second, [&] { heard.push_back("second"); });
    loc.SetLanguage("ja");
    loc.SetLanguage("ja");  // no change, no notification
    // A real change, but nobody is subscribed by now, so heard keeps its single entry.
    loc.SetLanguage("en-US");
    EXPECT_EQ(heard, (std::vector<std::string>{"first レベル"}));
    EXPECT_EQ(loc.CurrentLanguage(), "en-US");
}

TEST_F(LocalizationTest, UnknownLanguageFallsBackToEnglish) {
    Localization loc(folder.string());
    // Leaves English before subscribing, so that the fallback to en-US is a real change and is
    // counted once.
    loc.SetLanguage("fr");
    int changes = 0;
    loc.Subscribe(&changes, [&] { ++changes; });
    loc.SetLanguage("xx-YY");
    EXPECT_EQ(loc.CurrentLanguage(), "en-US");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"localisation: unknown language 'xx-YY', using en-US"}));
}

TEST_F(LocalizationTest, AnotherLanguagesTextIsReadWithoutSwitching) {
    Write("de", R"({"level": "Stufe", "ui_numbers_example": "", "welcome_away": "",
                    "odd_braces": "", "only_english": ""})");
    Write("ja", R"({"level": "レベル"})");
    Localization loc(folder.string());
    EXPECT_EQ(loc.GetIn("de", "level"), "Stufe");
    EXPECT_EQ(loc.GetIn("ja", "only_english"), "English only") << "a key the table lacks";
    EXPECT_EQ(loc.GetIn("xx", "level"), "Level") << "a code outside the list";
    EXPECT_EQ(loc.GetIn("de", "no_such_key"), "no_such_key");
    EXPECT_EQ(loc.CurrentLanguage(), "en-US");
    EXPECT_EQ(Localization::LanguageIndex("ja"), 11);
    // Codes are compared whole: ja-JP is not shortened to ja and gives -1.
    EXPECT_EQ(Localization::LanguageIndex("ja-JP"), -1);
}

TEST_F(LocalizationTest, TheChoiceIsKeptInTheStoreAndTakenBackAtTheNextStart) {
    MemorySaveStore store;
    {
        Localization loc(folder.string());
        // This call does two things: it takes over a code already in the store, and it makes later
        // SetLanguage() calls write theirs there. The store is declared first and so outlives each
        // Localization that uses it.
        loc.KeepChoiceIn(&store);
        EXPECT_EQ(loc.CurrentLanguage(), "en-US") << "nothing kept yet";
        loc.SetLanguage("ko");
    }
    EXPECT_EQ(store.GetString(Localization::kChoiceKey), "ko");
    Localization again(folder.string());
    again.KeepChoiceIn(&store);
    EXPECT_EQ(again.CurrentLanguage(), "ko");
    // A code no longer offered is left alone, and stays until a choice replaces it.
    store.SetString(Localization::kChoiceKey, "tlh");
    Localization third(folder.string());
    third.KeepChoiceIn(&store);
    EXPECT_EQ(third.CurrentLanguage(), "en-US");
    // Falling back to English does not count as a choice, so the kept code is not overwritten.
    EXPECT_EQ(store.GetString(Localization::kChoiceKey), "tlh");
}

// The shipped tables: all load, share the reference's keys and name their language.
TEST(ShippedLocaleTables, EveryLanguageHasTheReferenceKeysAndItsName) {
    // A language added to the list needs an entry here as well, because names.at() throws for a
    // code it does not find.
    const std::map<std::string, std::string> names = {
        {"en-US", "English"},
        {"pl", "Polski"},
        {"de", "Deutsch"},
        {"zh-CN", "简体中文"},
        {"zh-TW", "中國傳統的"},
        {"es", "Español"},
        {"pt-BR", "Portugal (brasil)"},
        {"fr", "Français"},
        {"it", "Italiano"},
        {"ru", "Русский"},  // Cyrillic throughout: the Latin P look-alike is not Russian
        {"ko", "한국의"},
        {"ja", "日本"}};
    Localization loc;
    std::vector<std::string> captured;
    SetLogSink([&](std::string_view, std::string_view line) { captured.emplace_back(line); });
    const auto keysOf = [](const std::string& code) {
        std::vector<std::string> keys =
            JsonReader::Load(DataPath("locale/" + code + ".json")).Keys();
        // Sorted so that two tables may list the same keys in a different order and still compare
        // equal.
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    for (const std::string& code : Localization::AvailableLanguages()) {
        loc.SetLanguage(code);
        EXPECT_EQ(loc.CurrentLanguage(), code);
        EXPECT_EQ(loc.Get("language_name"), names.at(code)) << code;
        EXPECT_EQ(keysOf(code), keysOf("en-US")) << code;
    }
    SetLogSink(nullptr);
    // An empty log means that no lookup above had to fall back to English and no code was unknown.
    EXPECT_TRUE(captured.empty());
}

// untranslated/<code>.txt names, sorted, the keys whose text is still the English one.
TEST(ShippedLocaleTables, UntranslatedListsNameOnlyKeysStillInEnglish) {
    const JsonReader english = JsonReader::Load(DataPath("locale/en-US.json"));
    for (const std::string& code : Localization::AvailableLanguages()) {
        // Comparing the reference with itself would prove nothing.
        if (code == Localization::kReferenceLanguage) continue;
        const JsonReader table = JsonReader::Load(DataPath("locale/" + code + ".json"));
        std::ifstream list(DataPath("locale/untranslated/" + code + ".txt"));
        // The list file must exist for each other language, though it may be empty: the loop is
        // then skipped and the checks after it hold.
        ASSERT_TRUE(list) << code;
        std::vector<std::string> keys;
        for (std::string key; std::getline(list, key);) {
            keys.push_back(key);
            ASSERT_TRUE(english.Has(key)) << code << ": " << key;
            // Once a text is translated, its key fails here until it is taken off the list.
            EXPECT_EQ(table[key].String(), english[key].String()) << code << ": " << key;
        }
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << code;
        // is_sorted() accepts equal neighbours, so a key listed twice needs this check; in a
        // sorted list duplicates stand side by side.
        EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end()) << code;
    }
}

}  // namespace
}  // namespace tw
