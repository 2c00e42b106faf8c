/*
 * Turns UTC seconds into 100 ns ticks, and ticks into the packed save-time integer and back.
 * PackNow writes through UtcTicks and PackLocal; Parse and then ToLocalTicks read the value again,
 * with the zone offset the DeviceClock gives for the stored moment.
 */
#include "state/PackedDateTime.h"

#include <charconv>

#include "platform/services/DeviceClock.h"

namespace tw {
namespace {

constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;

// Rounds down where plain division truncates: one tick before 1970 gives second -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::int64_t PackedDateTime::UtcTicks(std::int64_t utcSeconds) {
    return kUnixEpochTicks + utcSeconds * kTicksPerSecond;
}

std::int64_t PackedDateTime::LocalNowTicks(const DeviceClock& clock) {
    const std::int64_t now = clock.NowUtcSeconds();
    return UtcTicks(now + clock.UtcOffsetSeconds(now));
}

std::int64_t PackedDateTime::PackNow(const DeviceClock& clock) {
    return PackLocal(UtcTicks(clock.NowUtcSeconds()));
}

std::int64_t PackedDateTime::PackLocal(std::int64_t utcTicks) {
    const std::int64_t stored = utcTicks < 0 ? utcTicks + kTicksCeiling : utcTicks;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | kLocalMark);
}

std::optional<std::int64_t> PackedDateTime::ToLocalTicks(std::int64_t packed,
                                                         const DeviceClock& clock) {
    const auto bits = static_cast<std::uint64_t>(packed);
    std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if ((bits & kLocalMark) != 0) {
        // PackLocal stores -1 as 2^62 - 1; real counts end at kMaxTicks, well below that, so the
        // ranges cannot be confused.
        if (ticks > kMaxTicks) ticks -= kTicksCeiling;  // a negative universal count
        const std::int64_t utcSeconds = FloorDiv(ticks - kUnixEpochTicks, kTicksPerSecond);
        ticks += clock.UtcOffsetSeconds(utcSeconds) * kTicksPerSecond;
    }
    // Tested after the shift, since the offset can carry a count across either limit.
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return ticks;
}

std::optional<std::int64_t> PackedDateTime::Parse(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at a stray character without an error, so "12x" is caught only by ptr. A
    // minus sign must pass: the local mark is the sign bit.
    if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace tw
