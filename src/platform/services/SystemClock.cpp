/*
 * Reads the time from the system clock and asks the C library for the local offset at a given
 * moment.
 */
#include "platform/services/SystemClock.h"

#include <chrono>
#include <ctime>

namespace tw {

std::int64_t SystemClock::NowUtcSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UtcOffsetSeconds(std::int64_t utcSeconds) const {
    const auto when = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (::localtime_r(&when, &local) == nullptr) return 0;
    // Seconds east of UTC, so one hour ahead gives 3600.
    return local.tm_gmtoff;
}

}  // namespace tw
