#pragma once
// One input event of the desktop program, already in drawable pixels (y down).
// Kept free of SDL so the mapping to InputState can be tested on its own.
#include <cstdint>

#include "platform/core/Math.h"

namespace tw {

struct ClientEvent {
    enum class Kind { MouseDown, MouseMove, MouseUp, FingerDown, FingerMove, FingerUp, Wheel, KeyDown, KeyUp };
    enum class Key { None, Escape, Left, Right, Up, Down };

    Kind kind = Kind::MouseMove;
    Vec2 position{0.0f};
    std::int64_t finger = 0;  // the touch screen's finger id
    float wheel = 0.0f;       // steps, positive away from the player
    Key key = Key::None;
};

}  // namespace tw
