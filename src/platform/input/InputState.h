#pragma once
// What the player did during one frame, in screen pixels with y down.
// The driver (client or simulator) fills it before Scene::Step and calls
// EndFrame after it, which clears the one-frame edges.
#include <vector>

#include "platform/core/Math.h"

namespace tw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    std::vector<Touch> touches;

    // The primary pointer (left mouse button or the first touch).
    Vec2 pointerPosition{0.0f};
    bool pointerDown = false;  // pressed this frame
    bool pointerHeld = false;  // pressed now
    bool pointerUp = false;    // released this frame
    float scrollDelta = 0.0f;  // wheel steps this frame, positive away from the player

    bool backKey = false;  // pressed this frame
    bool arrowLeft = false, arrowRight = false, arrowUp = false, arrowDown = false;  // held

    Vec2 screenSize{540.0f, 960.0f};
    float dpi = 160.0f;

    int TouchCount() const { return static_cast<int>(touches.size()); }
    // Moves the primary pointer; pressed/released edges are set by the caller.
    void PressPointer(Vec2 position);
    void MovePointer(Vec2 position);
    void ReleasePointer(Vec2 position);
    void EndFrame();
};

}  // namespace tw
