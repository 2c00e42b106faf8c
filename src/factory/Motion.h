#pragma once
// Straight moves at a bounded step, as stands and conveyors move bodies; where
// a moved object is; the heading of a move on the ground.
#include <cmath>
#include <numbers>

#include "platform/core/Math.h"
#include "platform/scene/Transform.h"

namespace tw {

// `from` moved toward `to` by at most `maxStep`, never past it.
inline float MoveTowards(float from, float to, float maxStep) {
    if (to > from) return from + maxStep >= to ? to : from + maxStep;
    return from - maxStep <= to ? to : from - maxStep;
}

inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 delta = to - from;
    const float distance = glm::length(delta);
    return distance <= maxStep ? to : from + delta * (maxStep / distance);
}

// Where a transform is in the world; one with no parent is where it was put,
// so its cached world position need not be brought up to date.
inline Vec3 WorldPosition(const Transform& t) {
    return t.Parent() == nullptr ? t.localPosition() : t.Position();
}

// atan2(x, z), the yaw that faces a move of (x, z). Belts run along x or z:
// along an axis it gives what atan2 gives there, to the bit, without the cost.
inline float Heading(float x, float z) {
    constexpr float pi = std::numbers::pi_v<float>;
    if (z == 0.0f) {
        if (x > 0.0f) return pi / 2.0f;
        if (x < 0.0f) return -pi / 2.0f;
    } else if (x == 0.0f) {
        if (z > 0.0f) return x;  // keeps the sign of a zero
        if (z < 0.0f) return std::copysign(pi, x);
    }
    return std::atan2(x, z);
}

}  // namespace tw
