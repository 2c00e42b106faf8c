#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace tw {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    float distance = 0.0f;
};

// Colliders of a scene and the contacts between them.
class PhysicsWorld {
public:
    // Finds trigger contacts and delivers enter / stay / exit.
    void Step();
    // Nearest collider hit within maxDistance whose layer is in layerMask.
    bool Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit);
};

}  // namespace tw
