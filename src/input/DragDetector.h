#pragma once
// Tells a tap from a drag: once the held primary pointer has moved more than
// the screen's height / 100 pixels from where it went down, `drag` is true
// for the rest of the gesture. Taps are delivered before the frame's updates,
// so a building's tap handler still sees the flag of the gesture that has
// just ended; this update then clears it.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tw {

class DragDetector : public Component {
public:
    static DragDetector* Instance() { return instance_; }

    Vec2 mousePos_start{0.0f};
    Vec2 mousePos_end{0.0f};
    bool drag = false;

    void Awake() override { instance_ = this; }
    void OnDestroy() override;
    void Update() override;

private:
    static DragDetector* instance_;
};

}  // namespace tw
