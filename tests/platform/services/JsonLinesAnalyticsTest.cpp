/*
 * Sends events through JsonLinesAnalytics into a temporary folder and reads the file back as
 * parsed JSON, so key order and spacing play no part. The clock moves on by one second per
 * reading, which makes the time stamps predictable. The second test gives the writer a folder it
 * cannot write to and captures the log instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/TempFolder.h"

namespace tw {
namespace {

struct StepClock final : DeviceClock {
    mutable std::int64_t now = 1714566600;  // 2024-05-01 12:30:00 UTC
    std::int64_t NowUtcSeconds() const override { return now++; }
    // One hour ahead of UTC: a stamp made from local time would read 13:30 and fail the
    // comparisons below.
    std::int64_t UtcOffsetSeconds(std::int64_t) const override { return 3600; }
};

std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(JsonLinesAnalyticsTest, EachEventIsOneParsableLineAppendedAcrossSessions) {
    TempFolder folder;
    StepClock clock;
    const std::string awkward = "Producer_Build:\"3\"\n\\ \x01 \xff";
    {
        // The block ends the first session before the second opens the same file, so four lines
        // prove that the second one appends.
        JsonLinesAnalytics analytics(folder.Path(), clock);
        analytics.Initialize();
        analytics.DesignEvent("AD_Show:rev_x2_0");
        analytics.DesignEvent(awkward, 2.5);
        analytics.DesignEvent("nan", std::numeric_limits<double>::quiet_NaN());
    }
    JsonLinesAnalytics again(folder.Path(), clock);
    again.ProgressionEvent(Analytics::Progression::Complete, "tutorial_start");

    const auto lines = ReadLines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], nlohmann::json({{"time", "2024-05-01T12:30:00Z"},
                                        {"kind", "design"},
                                        {"id", "AD_Show:rev_x2_0"},
                                        {"value", 0.0}}));
    // The byte 0xff cannot occur in UTF-8 and comes back as the replacement character U+FFFD; the
    // rest survives the round trip.
    EXPECT_EQ(lines[1]["id"], "Producer_Build:\"3\"\n\\ \x01 \xef\xbf\xbd");
    EXPECT_EQ(lines[1]["value"], 2.5);
    EXPECT_TRUE(lines[2]["value"].is_null());
    // The fourth event has the fourth clock reading, 12:30:03, so an event reads the clock once.
    EXPECT_EQ(lines[3], nlohmann::json({{"time", "2024-05-01T12:30:03Z"},
                                        {"kind", "progression"},
                                        {"id", "tutorial_start"},
                                        {"value", "complete"}}));
}

TEST(JsonLinesAnalyticsTest, UnwritableFileIsLoggedOnceAndTheGameGoesOn) {
    TempFolder folder;
    StepClock clock;
    std::vector<std::string> log;
    SetLogSink([&](std::string_view, std::string_view line) { log.emplace_back(line); });
    JsonLinesAnalytics analytics(folder / "missing", clock);
    analytics.DesignEvent("Prestige:1");
    analytics.DesignEvent("Prestige:2");
    // The sink refers to the local log, so it is taken off before the test ends.
    SetLogSink({});
    EXPECT_EQ(log, std::vector<std::string>{"Analytics: cannot write " + analytics.Path()});
}

}  // namespace
}  // namespace tw
