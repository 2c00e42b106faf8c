#pragma once
// A triangle list in model space. Faces are flat shaded (the normal comes from
// the triangle itself in the shader), so no normals or indices are stored.
// Triangles wind counter-clockwise seen from outside.
//
// Shapes carry positions only; a baked look adds a colour and a paint flag
// per corner (see Look.h for what the colour's alpha means).
#include <vector>

#include "platform/core/Math.h"

namespace tw {

struct MeshData {
    std::vector<Vec3> positions;  // three per triangle
    std::vector<Vec4> colours;    // empty, or one per position
    std::vector<float> paint;     // empty, or one per position: 1 takes the object's tint
};

}  // namespace tw
