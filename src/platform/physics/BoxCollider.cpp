/*
 * Halves the edge lengths and drops their signs: size -2 gives half extent 1.
 */
#include "platform/physics/BoxCollider.h"

namespace tw {

LocalShape BoxCollider::Shape() const {
    return LocalShape{LocalShape::Kind::Box, center, glm::abs(size) * 0.5f, 0.0f};
}

}  // namespace tw
