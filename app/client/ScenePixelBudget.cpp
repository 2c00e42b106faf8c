#include "ScenePixelBudget.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr double kShrink = 0.85;
constexpr double kGrow = 1.1;
// Grows only well inside the target, so it does not swing back and forth.
constexpr double kRoomToGrow = 0.75;

}  // namespace

void ScenePixelBudget::AddFrame(double seconds) {
    seconds_ += seconds;
    if (++frames_ < kFramesPerCheck) return;
    const double mean = seconds_ / frames_;
    seconds_ = 0.0;
    frames_ = 0;
    if (mean > kTargetSeconds) pixels_ = std::max(kLeast, pixels_ * kShrink);
    if (mean < kTargetSeconds * kRoomToGrow) pixels_ = std::min(kMost, pixels_ * kGrow);
}

float ScenePixelBudget::ScaleFor(glm::ivec2 drawable) const {
    const double window = static_cast<double>(drawable.x) * drawable.y;
    if (window <= pixels_) return 1.0f;
    return static_cast<float>(std::sqrt(pixels_ / window));
}

}  // namespace tw
