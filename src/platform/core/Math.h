#pragma once
// The vector and rotation types of the whole game (y is up).
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace tw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation from Euler angles in degrees, applied z, then x, then y.
Quat EulerDegrees(Vec3 degrees);

// The same bits (-0 differs from 0, a NaN equals itself): replacing one value
// by the other changes nothing that is computed from it.
template <class T>
bool IdenticalBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// a + b held to the int range: counters that run for years never wrap.
inline int SaturatedAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
           : sum < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                   : static_cast<int>(sum);
}

}  // namespace tw

namespace tw {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace tw
