#pragma once
// How many pixels the 3D scene is drawn at on software GL, where every pixel
// costs. It starts at what a 540 x 960 window needs and follows the frame
// time: a second below 30 frames a second draws fewer pixels from then on,
// plenty of time to spare draws more again, never more than at the start nor
// fewer than the floor. The scene is stretched over the window; the interface
// stays sharp on top.
#include "platform/core/Math.h"

namespace tw {

class ScenePixelBudget {
public:
    static constexpr double kMost = 0.53e6;
    static constexpr double kLeast = 0.2e6;
    static constexpr double kTargetSeconds = 1.0 / 30.0;
    static constexpr int kFramesPerCheck = 30;

    void AddFrame(double seconds);
    double pixels() const { return pixels_; }
    // Share of the window's width and height the scene is drawn at (1: all).
    float ScaleFor(glm::ivec2 drawable) const;

private:
    double pixels_ = kMost;
    double seconds_ = 0.0;
    int frames_ = 0;
};

}  // namespace tw
