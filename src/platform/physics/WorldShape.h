#pragma once
// A collider's shape placed in the world: a sphere or an oriented box, with
// its world-aligned bounds. Scale follows the object: a box's half extents
// take the absolute lossy scale axis by axis; a sphere's radius takes the
// largest scale component, so it stays a sphere.
#include <glm/mat3x3.hpp>

#include "platform/core/Math.h"
#include "platform/physics/Aabb.h"
#include "platform/physics/LocalShape.h"
#include "platform/physics/Pose.h"

namespace tw {

struct WorldShape {
    LocalShape::Kind kind = LocalShape::Kind::Sphere;
    Vec3 center{0.0f};
    glm::mat3 axes{1.0f};    // box: its unit axes as columns
    Vec3 halfExtents{0.0f};  // box
    float radius = 0.0f;     // sphere
    Aabb bounds;
    Vec3 offset{0.0f};       // of center from the pose's position, when off centre
    Vec3 extent{0.0f};       // half size of bounds
    bool offCentre = false;  // the local shape's center is not zero

    static WorldShape From(const LocalShape& local, const Pose& pose);
    // The shape From gives for a pose at `position` with this one's rotation
    // and scale, and the same local shape: only the position is redone.
    void MoveTo(Vec3 position) {
        center = position;
        if (offCentre) center += offset;
        bounds = Aabb{center - extent, center + extent};
    }

    // The positions MoveTo can take with the bounds staying inside `box`, as
    // a box of positions: every position in it passes, though a few just
    // outside may pass too. Empty when none is found.
    Aabb SlideWindow(const Aabb& box) const;

    // Exact tests; touching counts as overlapping.
    bool Overlaps(const WorldShape& other) const;
    bool OverlapsSphere(Vec3 sphereCenter, float sphereRadius) const;
    // Distance along the ray to where it enters the shape, if within
    // maxDistance. A ray that starts inside the shape does not hit it.
    bool Raycast(const Ray& ray, float maxDistance, float& distance) const;
};

// The interval [enter, exit] of the ray's parameter inside the box [min, max];
// false when the ray's line misses it.
bool RaySlabs(Vec3 origin, Vec3 direction, Vec3 min, Vec3 max, float& enter, float& exit);

}  // namespace tw
