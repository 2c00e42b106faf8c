#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace tw {

// Seeded generator (xoshiro256**): same seed, same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1);

    void Seed(std::uint64_t seed);
    // Integer in [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    // Float in [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // Float in [0, 1], both ends included.
    float Value();
    std::uint64_t NextU64();

    // A seed as typed on a command line: decimal digits only, 0 to 2^64 - 1.
    static std::optional<std::uint64_t> ParseSeed(std::string_view text);

private:
    std::uint64_t s_[4];
};

}  // namespace tw
