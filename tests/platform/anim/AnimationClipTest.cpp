#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/anim/AnimationClip.h"

namespace tw {
namespace {

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// What a loop shows after `played` seconds: the remainder, and the end pose
// at the very end of each cycle.
double Shown(double played, double length) {
    const double remainder = std::fmod(played, length);
    return remainder == 0.0 && played > 0.0 ? length : remainder;
}

// Any bit apart from fmod would pose the tracks differently.
TEST(AnimationClipTest, LoopTimeIsTheRemainderToTheBit) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const float length : {0.5f, 0.1f, 1.0f / 3.0f, 1.7f, 2.4f}) {
        AnimationClip clip;
        clip.length = length;
        clip.loop = true;
        // Played times as an animator sums them: frame time × speed.
        for (const float speed : {1.0f, 1.37f}) {
            double played = 0.0;
            for (int frame = 0; frame < 100000; ++frame) {
                ASSERT_EQ(Bits(clip.LoopTime(played)), Bits(Shown(played, length)))
                    << length << " " << played;
                played += static_cast<double>(1.0f / 60.0f) * speed;
            }
        }
        // Whole cycles and a hair either side, up to where cycles × length
        // stops being exact and beyond.
        for (const double cycles : {1.0, 2.0, 7.0, 1e6, 0x1p29 - 1.0, 0x1p29, 0x1p40}) {
            const double end = cycles * static_cast<double>(length);
            for (const double played : {end, std::nextafter(end, 0.0), std::nextafter(end, inf)})
                EXPECT_EQ(Bits(clip.LoopTime(played)), Bits(Shown(played, length)))
                    << length << " " << played;
        }
        for (const double played : {0.0, -0.0, inf, std::numeric_limits<double>::quiet_NaN()})
            EXPECT_EQ(Bits(clip.LoopTime(played)), Bits(Shown(played, length))) << played;
    }
}

}  // namespace
}  // namespace tw
