/*
 * Reads boost settings from the game's own file and from a small good text, then breaks that text
 * one field at a time and checks that the error names the file and the field. No game is launched.
 */
#include <gtest/gtest.h>

#include <string>

#include "boosts/BoostSettings.h"
#include "platform/core/DataError.h"
#include "platform/core/Paths.h"

namespace tw {
namespace {

// The rows of AWrongFieldIsNamed find their pieces in this text by exact match, so a change of
// spacing or value here has to be made there too.
constexpr const char* kGood = R"({
  "rewardedAdUnit": "unit-7",
  "video": { "loadSeconds": 2, "failureRate": 0.25, "showSeconds": 4 },
  "investorFirstSeconds": 120,
  "offerPrices": [1, 2, 3, 4],
  "moneyPackPrices": [5, 6, 7, 8, 9]
})";

TEST(BoostSettings, TheGameFileAndAGoodTextRead) {
    // The game's file only has to load; its values are not compared, so prices can be tuned
    // without touching this test.
    EXPECT_NO_THROW(BoostSettings::Load(DataPath("boosts.json")));
    const BoostSettings settings = BoostSettings::FromText(kGood, "boosts.json");
    EXPECT_EQ(settings.rewardedAdUnit, "unit-7");
    // The argument is the seed, which passes through unchanged.
    const StandInRewardedVideo::Settings video = settings.Video(9);
    EXPECT_FLOAT_EQ(video.loadDelaySeconds, 2.0f);
    EXPECT_FLOAT_EQ(video.failureRate, 0.25f);
    EXPECT_FLOAT_EQ(video.showDurationSeconds, 4.0f);
    EXPECT_EQ(video.seed, 9u);
    EXPECT_EQ(settings.investorFirstSeconds, 120);
    // The last entry of each list is checked, which an array read one short would miss.
    EXPECT_EQ(settings.offerPrices[3], 4);
    EXPECT_EQ(settings.moneyPackPrices[4], 9);
}

TEST(BoostSettings, AWrongFieldIsNamed) {
    struct Row {
        const char* from;
        const char* to;
        const char* field;
    };
    const Row rows[] = {
        {R"("unit-7")", R"("")", "rewardedAdUnit"},
        {R"("failureRate": 0.25)", R"("failureRate": 1.5)", "video.failureRate"},
        {R"("showSeconds": 4)", R"("showSeconds": 0)", "video.showSeconds"},
        {R"("investorFirstSeconds": 120)", R"("investorFirstSeconds": -1)", "investorFirstSeconds"},
        {R"([1, 2, 3, 4])", R"([1, 2, 3])", "offerPrices"},
        {R"([5, 6, 7, 8, 9])", R"([5, 6, 7, 8, -9])", "moneyPackPrices"},
    };
    for (const Row& r : rows) {
        std::string text = kGood;
        // A piece that is not in the text makes find return npos and replace throw
        // std::out_of_range, so a stale row fails the test instead of passing unnoticed.
        text.replace(text.find(r.from), std::string(r.from).size(), r.to);
        try {
            BoostSettings::FromText(text, "boosts.json");
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << r.field << " was accepted";
        } catch (const DataError& error) {
            EXPECT_EQ(error.file(), "boosts.json");
            // A part of the field's name is enough, which leaves the error free to add a path or
            // an index.
            EXPECT_NE(error.field().find(r.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace tw
