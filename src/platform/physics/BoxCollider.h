#pragma once
#include "platform/physics/Collider.h"

namespace tw {

// A box of `size` around `center`, turned and scaled with its object.
class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};

    LocalShape Shape() const override;
};

}  // namespace tw
