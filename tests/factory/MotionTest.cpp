#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "factory/Motion.h"

namespace tw {
namespace {

// Bodies face their travel by Heading: any bit it gives apart from atan2
// would turn a body differently.
TEST(Motion, HeadingIsAtan2ToTheBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float tiny = std::numeric_limits<float>::denorm_min();
    const struct {
        float x, z;
    } moves[] = {
        {0.05f, 0.0f},  {-0.05f, 0.0f}, {0.05f, -0.0f},  {-0.05f, -0.0f}, {0.0f, 0.05f},
        {-0.0f, 0.05f}, {0.0f, -0.05f}, {-0.0f, -0.05f}, {tiny, 0.0f},    {0.0f, -tiny},
        {inf, 0.0f},    {0.0f, -inf},   {-0.0f, inf},    {nan, 0.0f},     {0.0f, nan},
        {0.0f, 0.0f},   {-0.0f, -0.0f}, {0.03f, 0.04f},  {-1e-7f, 2.5f},  {3.0f, -1e-30f},
    };
    for (const auto& m : moves) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(Heading(m.x, m.z)),
                  std::bit_cast<std::uint32_t>(std::atan2(m.x, m.z)))
            << m.x << ", " << m.z;
    }
}

}  // namespace
}  // namespace tw
