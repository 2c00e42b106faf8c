/*
 * Holds one ray query result; its collider is null until filled.
 */
#pragma once
#include "platform/core/Math.h"

namespace tw {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    float distance = 0.0f;
};

}  // namespace tw
