#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/services/SystemClock.h"

namespace tw {
namespace {

// Sets TZ for one test and puts the old value back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (old_.empty()) {
            ::unsetenv("TZ");
        } else {
            ::setenv("TZ", old_.c_str(), 1);
        }
        ::tzset();
    }

private:
    std::string old_;
};

TEST(SystemClockTest, OffsetFollowsTheZoneAndDaylightSaving) {
    const SystemClock clock;
    constexpr std::int64_t kJanuary = 1704110400;  // 2024-01-01 12:00 UTC
    constexpr std::int64_t kJuly = 1719835200;     // 2024-07-01 12:00 UTC
    {
        TimeZone zone("UTC0");
        EXPECT_EQ(clock.UtcOffsetSeconds(kJuly), 0);
    }
    {
        TimeZone zone("IST-5:30");
        EXPECT_EQ(clock.UtcOffsetSeconds(kJanuary), 19800);
    }
    {
        TimeZone zone("EST5EDT,M3.2.0,M11.1.0");
        EXPECT_EQ(clock.UtcOffsetSeconds(kJanuary), -5 * 3600);
        EXPECT_EQ(clock.UtcOffsetSeconds(kJuly), -4 * 3600);
    }
}

// Against the same clock std::chrono reads: std::time may read a coarser
// clock that lags a tick behind at a second's turn.
TEST(SystemClockTest, NowIsTheSystemTime) {
    const SystemClock clock;
    const auto systemSeconds = [] {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    };
    const std::int64_t before = systemSeconds();
    const std::int64_t now = clock.NowUtcSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, systemSeconds());
}

}  // namespace
}  // namespace tw
