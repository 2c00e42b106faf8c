/*
 * Turns linear progress into eased progress with one formula per curve. The quadratic and cubic
 * ease-out curves reuse their ease-in function as 1 - f(1 - t), and InOut builds both halves from
 * a single ease-in function.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

namespace {

// Mirrors an ease-in curve into an in-out one: the first half eases in, the
// second half is the first turned about the midpoint.
template <class In>
float InOut(float t, In in) {
    // With Quad, t = 0.25 gives 0.25 * 0.5 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// The power alone would give 2^-10 at t = 0, so zero is returned to start the curve exactly at 0.
float Expo(float t) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f); }

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return Quad(t);
        case Ease::OutQuad:
            return 1.0f - Quad(1.0f - t);
        case Ease::InOutQuad:
            return InOut(t, Quad);
        case Ease::InCubic:
            return Cubic(t);
        case Ease::OutCubic:
            return 1.0f - Cubic(1.0f - t);
        case Ease::InOutCubic:
            return InOut(t, Cubic);
        case Ease::InOutExpo:
            return InOut(t, Expo);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
        case Ease::OutBack: {
            constexpr float overshoot = 1.70158f;
            const float u = t - 1.0f;
            // At t = 0, u is -1 and the terms cancel to 0; at t = 0.5 the result is already about
            // 1.088.
            return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
        }
    }
    return t;
}

}  // namespace tw
