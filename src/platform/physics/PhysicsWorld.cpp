#include "platform/physics/PhysicsWorld.h"

namespace tw {

void PhysicsWorld::Step() {}

bool PhysicsWorld::Raycast(const Ray&, float, std::uint32_t, RaycastHit&) { return false; }

}  // namespace tw
