/*
 * Produces repeatable random numbers from four state words. Seed fills them, NextU64 advances
 * them, and the ranged draws take one step each, so adding or removing a draw shifts all later
 * results.
 */
#include "platform/core/Random.h"

#include <charconv>

namespace tw {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie from 1 to 63, since shifting by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances seed by reference, so the words differ and cannot all be zero, a state the
    // generator would never leave.
    for (auto& word : s_) word = SplitMix(seed);
}

std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    // Taken before s_[1] is changed below; the order of these steps defines the sequence.
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first because the span of the full int range overflows an int. Range(3, 7) has span
    // 4, so a draw with remainder 2 gives 5.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextU64() % span));
}

float Random::Value() {
    constexpr std::uint32_t kSteps = (1u << 24) - 1;
    // The top 24 bits fit a float exactly, so the largest draw divided by kSteps is exactly 1.
    return static_cast<float>(NextU64() >> 40) / static_cast<float>(kSteps);
}

float Random::Range(float min, float maxInclusive) { return min + (maxInclusive - min) * Value(); }

std::optional<std::uint64_t> Random::ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [ptr, error] = std::from_chars(text.data(), end, seed);
    // A number above 2^64 - 1 sets the error, and "12a" stops before the end; both are refused.
    if (error != std::errc() || ptr != end) return std::nullopt;
    return seed;
}

}  // namespace tw
