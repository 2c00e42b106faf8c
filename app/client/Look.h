#pragma once
// What one look id draws: meshes placed relative to the object's origin.
// Looks stand on y = 0 and face +z.
//
// The parts are baked into one opaque and one see-through mesh, so an object
// costs one instance however many parts its look has.
#include <optional>
#include <vector>

#include "MeshLibrary.h"
#include "platform/core/Math.h"

namespace tw {

struct LookPart {
    MeshId mesh = 0;
    Mat4 offset{1.0f};
    // sRGB colour; alpha below 1 is see-through, alpha 2 is unlit (glowing).
    Vec4 colour{1.0f};
    // Takes the object's tint (car paint) when it has one.
    bool tinted = false;
};

struct Look {
    std::vector<LookPart> parts;
    std::optional<MeshId> opaque;
    std::optional<MeshId> clear;
    // A filling look (a progress ring) of n steps: fills[i] is drawn over the
    // rest from an object's lookFill of (i + 1) / n.
    std::vector<MeshId> fills;
    bool castsShadow = true;  // off for flat ground, which only receives
    float radius = 0.0f;      // of a sphere about the origin holding every part
};

}  // namespace tw
