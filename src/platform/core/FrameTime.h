#pragma once
#include <cstdint>

namespace tw {

// Time as the game sees it during one frame. `time` is the scaled time at the
// start of the frame's logic; routines and tweens compare against it.
struct FrameTime {
    float deltaTime = 0.0f;          // scaled seconds of this frame
    float unscaledDeltaTime = 0.0f;  // seconds of this frame regardless of timeScale
    double time = 0.0;               // scaled seconds since the scene began
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;     // frames stepped so far, this one included
};

}  // namespace tw
