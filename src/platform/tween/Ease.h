#pragma once

namespace tw {

// Named easing curves of the tweening service. `Default` is what a tween gets
// when its caller names none.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutExpo,
    InOutSine,
    OutBack,
    Default = OutQuad,
};

// Eased progress for linear progress t; t is clamped to [0, 1], the curve
// starts at 0 and ends at 1 (OutBack overshoots 1 on the way).
float Evaluate(Ease ease, float t);

}  // namespace tw
