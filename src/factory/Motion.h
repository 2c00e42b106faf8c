#pragma once
// Straight moves at a bounded step, as stands and conveyors move bodies.
#include "platform/core/Math.h"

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

}  // namespace tw
