#pragma once
// Base of the box and sphere colliders. A collider takes part in physics while
// it is active and enabled: it lists itself with the scene's PhysicsWorld in
// OnEnable and leaves in OnDisable (a subclass that overrides them must call
// these). Its layer is its object's layer (0..31; rays and queries filter by
// the bit 1u << layer). Its shape, isTrigger and isStatic are read when it
// joins and on its first Step, so they may be set right after adding it; to
// change them later, disable and enable it.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/physics/LocalShape.h"
#include "platform/scene/Component.h"

namespace tw {

class Collider : public Component {
public:
    // A trigger reports contacts; two solid colliders never do.
    bool isTrigger = false;
    // Offset of the shape from the object's origin, in its local space.
    Vec3 center{0.0f};
    // Promises that the object will not move, turn, scale or change this shape
    // while the collider is enabled (stands, booths, conveyors): its pose is
    // read once when it joins and never checked again. Re-enable it after
    // moving it anyway.
    bool isStatic = false;

    int layer() const;
    // The shape in the object's own space.
    virtual LocalShape Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    static constexpr std::uint32_t kNoSlot = ~0u;
    std::uint32_t slot_ = kNoSlot;
    std::uint32_t generation_ = 0;
};

}  // namespace tw
