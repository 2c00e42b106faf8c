/*
 * Checks the 64-bit date value of the save: a count of 100 ns ticks in the low 62 bits with marks
 * in the two bits above. Expected counts are worked out separately from the standard calendar
 * types, and a clock set by hand supplies the time and the UTC offset. The tests cover writing,
 * reading in another zone, the ends of the range and parsing the text form.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/services/ManualClock.h"
#include "state/PackedDateTime.h"

namespace tw {
namespace {

using namespace std::chrono;

// Ticks of a civil date by the definition: 100 ns since 0001-01-01 00:00.
std::int64_t TicksOf(year_month_day date, seconds timeOfDay = seconds{0}) {
    const auto days = (sys_days{date} - sys_days{year{1} / January / 1}).count();
    // 2000-01-01 is 730119 days after the start, which gives 630822816000000000. The days are
    // widened first because the seconds alone exceed 32 bits.
    return (std::int64_t{days} * 86400 + timeOfDay.count()) * PackedDateTime::kTicksPerSecond;
}

TEST(PackedDateTime, KnownDatesByTheTickDefinition) {
    EXPECT_EQ(TicksOf(year{2000} / January / 1), 630822816000000000);
    EXPECT_EQ(PackedDateTime::UtcTicks(946684800), TicksOf(year{2000} / January / 1));
    EXPECT_EQ(PackedDateTime::kUnixEpochTicks, TicksOf(year{1970} / January / 1));
    // The last valid tick is the one just before year 10000.
    EXPECT_EQ(PackedDateTime::kMaxTicks + 1, TicksOf(year{10000} / January / 1));
}

TEST(PackedDateTime, KnownLocalValueDecodesInTheCurrentZone) {
    // 2000-01-01 00:00 UTC marked local: the top bit over 630822816000000000.
    const std::optional<std::int64_t> packed = PackedDateTime::Parse("-8592549220854775808");
    ASSERT_TRUE(packed);
    const ManualClock berlin(0, 3600);
    // The value stores universal time, and the reading clock's offset is added: one hour ahead
    // gives 01:00, five behind gives 19:00 the day before.
    EXPECT_EQ(PackedDateTime::ToLocalTicks(*packed, berlin),
              TicksOf(year{2000} / January / 1, hours{1}));
    const ManualClock newYork(0, -5 * 3600);
    EXPECT_EQ(PackedDateTime::ToLocalTicks(*packed, newYork),
              TicksOf(year{1999} / December / 31, hours{19}));
}

TEST(PackedDateTime, WrittenNowReadsBackAsTheSameLocalInstant) {
    for (const std::int64_t offset : {0, 3600, -9 * 3600, 14 * 3600}) {
        // The last time is one day after year 1 began, which keeps local time within range even at
        // nine hours behind.
        for (const std::int64_t now : {0LL, 1'700'000'000LL, -62'135'596'800LL + 86'400}) {
            const ManualClock clock(now, offset);
            const std::int64_t packed = PackedDateTime::PackNow(clock);
            EXPECT_LT(packed, 0) << "the local mark is the sign bit";
            EXPECT_EQ(PackedDateTime::ToLocalTicks(packed, clock),
                      PackedDateTime::LocalNowTicks(clock))
                << now << " " << offset;
        }
    }
}

TEST(PackedDateTime, NegativeUniversalCountNearYearOne) {
    // Local 0001-01-01 00:30 at UTC+1 is 23:30 the day before year 1 began.
    const std::int64_t utc = -30 * 60 * PackedDateTime::kTicksPerSecond;
    const std::int64_t packed = PackedDateTime::PackLocal(utc);
    // Half an hour is 18 000 000 000 ticks, so the negative count wraps to 2^62 minus that number
    // in the low bits.
    EXPECT_EQ(static_cast<std::uint64_t>(packed) & ((1ULL << 62) - 1),
              (1ULL << 62) - 30ULL * 60 * 10'000'000);
    // Reading undoes the wrap: -0:30 plus one hour is 0:30. Without an offset the time stays
    // before year 1 and has no result.
    EXPECT_EQ(PackedDateTime::ToLocalTicks(packed, ManualClock(0, 3600)),
              30 * 60 * PackedDateTime::kTicksPerSecond);
    EXPECT_EQ(PackedDateTime::ToLocalTicks(packed, ManualClock(0, 0)), std::nullopt);
}

TEST(PackedDateTime, UnmarkedValuesKeepTheirTicks) {
    const ManualClock clock(0, 7200);
    const std::int64_t ticks = TicksOf(year{2024} / March / 3);
    EXPECT_EQ(PackedDateTime::ToLocalTicks(ticks, clock), ticks);
    // Bit 62 is the other mark. It is removed, and the two-hour offset is not applied.
    EXPECT_EQ(PackedDateTime::ToLocalTicks(ticks | (std::int64_t{1} << 62), clock), ticks);
    EXPECT_EQ(PackedDateTime::ToLocalTicks(PackedDateTime::kMaxTicks + 1, clock), std::nullopt);
}

TEST(PackedDateTime, OnlyWholeDecimalIntegersParse) {
    EXPECT_EQ(PackedDateTime::Parse("630822816000000000"), 630822816000000000);
    EXPECT_EQ(PackedDateTime::Parse("-1"), -1);
    // The whole text must be a number: blanks, a plus sign or trailing characters are refused, as
    // is a value beyond 64 bits.
    for (const char* bad : {"", " 1", "1 ", "+1", "12a", "1.5", "99999999999999999999"})
        EXPECT_EQ(PackedDateTime::Parse(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace tw
