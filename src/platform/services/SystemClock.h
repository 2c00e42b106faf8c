#pragma once
#include "platform/services/DeviceClock.h"

namespace tw {

// The machine's clock and its local time zone (daylight saving included).
class SystemClock final : public DeviceClock {
public:
    std::int64_t NowUtcSeconds() const override;
    std::int64_t UtcOffsetSeconds(std::int64_t utcSeconds) const override;
};

}  // namespace tw
