#pragma once
#include <cstdint>

namespace tw {

// The device's local clock. Tests move it to simulate time away or a clock
// set back.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    // Local wall time now, as seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t NowUtcSeconds() const = 0;
    // Offset of local time from UTC at `utcSeconds`, in seconds (east positive).
    virtual std::int64_t UtcOffsetSeconds(std::int64_t utcSeconds) const = 0;
};

}  // namespace tw
