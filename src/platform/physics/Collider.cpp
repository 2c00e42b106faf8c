/*
 * Joins and leaves the scene's physics world as the collider is enabled and disabled; the layer is
 * read from the object on each call.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tw {

int Collider::layer() const { return gameObject().layer; }

void Collider::OnEnable() { scene().physics().Add(*this); }

void Collider::OnDisable() { scene().physics().Remove(*this); }

}  // namespace tw
