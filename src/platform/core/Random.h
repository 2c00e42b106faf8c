#pragma once
#include <cstdint>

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

private:
    std::uint64_t s_[4];
};

}  // namespace tw
