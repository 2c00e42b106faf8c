#pragma once
// The packed 64-bit date-time form in which the save time is stored: a signed
// 64-bit integer whose top bit marks a local time and whose low 62 bits count
// universal time in ticks of 100 ns since 0001-01-01 00:00 (a negative count
// is stored plus 2^62). Reading a local value back converts the universal time
// into the device's current time zone. Values without the local mark hold
// their ticks as they are.
#include <cstdint>
#include <optional>
#include <string>

namespace tw {

class DeviceClock;

class PackedDateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 end

    // Universal ticks of a moment given as seconds since 1970-01-01 00:00 UTC.
    static std::int64_t UtcTicks(std::int64_t utcSeconds);
    // The local date-time now in the device's zone, as ticks.
    static std::int64_t LocalNowTicks(const DeviceClock& clock);
    // The local date-time now, packed.
    static std::int64_t PackNow(const DeviceClock& clock);
    // A moment in universal ticks, packed as a local time.
    static std::int64_t PackLocal(std::int64_t utcTicks);
    // Local ticks of a packed value in the device's current zone; nullopt when
    // it lies outside years 1 to 9999.
    static std::optional<std::int64_t> ToLocalTicks(std::int64_t packed, const DeviceClock& clock);
    // The decimal text of a packed value; nullopt unless it is exactly one integer.
    static std::optional<std::int64_t> Parse(const std::string& text);
};

}  // namespace tw
