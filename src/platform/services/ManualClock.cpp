/*
 * Time here is two stored numbers that change only through the setters; the system clock is not
 * read, and the offset query ignores the instant it is given.
 */
#include "platform/services/ManualClock.h"

namespace tw {

ManualClock::ManualClock(std::int64_t nowUtcSeconds, std::int64_t utcOffsetSeconds)
    : now_(nowUtcSeconds), offset_(utcOffsetSeconds) {}

std::int64_t ManualClock::NowUtcSeconds() const { return now_; }

std::int64_t ManualClock::UtcOffsetSeconds(std::int64_t /*utcSeconds*/) const { return offset_; }

void ManualClock::SetNow(std::int64_t utcSeconds) { now_ = utcSeconds; }

void ManualClock::Advance(std::int64_t seconds) { now_ += seconds; }

void ManualClock::SetUtcOffset(std::int64_t seconds) { offset_ = seconds; }

}  // namespace tw
