#pragma once
#include "platform/physics/Collider.h"

namespace tw {

// A sphere of `radius` around `center`; its radius grows with the largest
// component of its object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    LocalShape Shape() const override;
};

}  // namespace tw
