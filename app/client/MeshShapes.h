#pragma once
// Procedural low-poly shapes. Unit shapes are centred on the origin and fill
// [-0.5, 0.5] on every axis, so a look scales them to size; shapes whose
// bevels must not stretch take their real size.
#include "MeshData.h"

namespace tw {

class MeshShapes {
public:
    static MeshData Box();
    // A box of `size` with its edges cut off by `bevel`.
    static MeshData RoundedBox(Vec3 size, float bevel);
    // Round shapes turn about the y axis with `segments` sides.
    static MeshData Cylinder(int segments);
    static MeshData Cone(int segments);
    static MeshData Sphere(int subdivisions);
    // A tyre turning about the x axis: a cylinder with chamfered rims.
    static MeshData Wheel(int segments);
    // A ramp: full height at z = -0.5, zero at z = +0.5.
    static MeshData Wedge();
    // A flat square in the xz plane facing up.
    static MeshData Quad();
    // A flat ring in the xz plane, inner radius as a fraction of the outer 0.5.
    static MeshData Ring(int segments, float inner);

private:
    struct Ring2 {
        float radius;
        float y;
    };
    // Turns a convex profile (bottom to top) about the y axis.
    static MeshData Lathe(const std::vector<Ring2>& profile, int segments);
};

}  // namespace tw
