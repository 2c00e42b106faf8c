#pragma once
#include <cstdint>

#include "platform/services/DeviceClock.h"

namespace tw {

// A device clock that moves only when told: for tests and the headless program.
class ManualClock : public DeviceClock {
public:
    explicit ManualClock(std::int64_t nowUtcSeconds = 0, std::int64_t utcOffsetSeconds = 0);

    std::int64_t NowUtcSeconds() const override;
    // The same offset at every instant (no daylight-saving changes).
    std::int64_t UtcOffsetSeconds(std::int64_t utcSeconds) const override;

    void SetNow(std::int64_t utcSeconds);
    void Advance(std::int64_t seconds);  // negative sets the clock back
    void SetUtcOffset(std::int64_t seconds);

private:
    std::int64_t now_;
    std::int64_t offset_;
};

}  // namespace tw
