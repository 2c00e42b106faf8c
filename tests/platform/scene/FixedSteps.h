#pragma once
// Stepping a scene at a fixed frame time, for fixtures that count in seconds.
#include <functional>

#include "platform/scene/Scene.h"

namespace tw::fixed_steps {

// The whole number of frames nearest to `seconds`.
inline void For(Scene& scene, float seconds, float frame) {
    const int frames = static_cast<int>(seconds / frame + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Step(frame);
}

// Steps until `done` holds (checked after each frame); false after `limit` s.
inline bool Until(Scene& scene, const std::function<bool()>& done, float limit, float frame) {
    const int frames = static_cast<int>(limit / frame);
    for (int i = 0; i < frames; ++i) {
        scene.Step(frame);
        if (done()) return true;
    }
    return false;
}

}  // namespace tw::fixed_steps
