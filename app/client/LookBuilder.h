#pragma once
// Assembles a Look from shapes: centres and sizes in the look's own space,
// rotations in degrees (z, then x, then y).
#include <string>

#include "Look.h"

namespace tw {

class LookBuilder {
public:
    explicit LookBuilder(MeshLibrary& meshes) : meshes_(&meshes) {}

    LookBuilder& Part(const std::string& mesh, Vec3 centre, Vec3 size, Vec4 colour,
                      Vec3 rotation = Vec3(0.0f));
    LookBuilder& Box(Vec3 centre, Vec3 size, Vec4 colour, Vec3 rotation = Vec3(0.0f));
    // Bevelled box; the bevel keeps its size however the box is shaped.
    LookBuilder& Rounded(Vec3 centre, Vec3 size, float bevel, Vec4 colour,
                         Vec3 rotation = Vec3(0.0f));
    // An upright cylinder standing on centre.y - height / 2.
    LookBuilder& Cylinder(Vec3 centre, float radius, float height, Vec4 colour,
                          Vec3 rotation = Vec3(0.0f));
    LookBuilder& Sphere(Vec3 centre, Vec3 size, Vec4 colour);
    // A wheel turning about x: diameter and width.
    LookBuilder& Wheel(Vec3 centre, float diameter, float width, Vec4 tyre, Vec4 hub);
    // The last part takes the object's tint.
    LookBuilder& Tinted();
    // Flat ground: receives shadows, casts none.
    LookBuilder& Ground() {
        look_.castsShadow = false;
        return *this;
    }
    // Another look's parts, scaled, turned and then moved by `offset`.
    LookBuilder& Include(const Look& other, Vec3 offset = Vec3(0.0f), Vec3 rotation = Vec3(0.0f),
                         float scale = 1.0f);

    MeshLibrary& meshes() const { return *meshes_; }
    // Bakes the parts into the library's meshes.
    Look Build();

private:
    std::optional<MeshId> Bake(bool clear);
    std::vector<const LookPart*> DrawOrder(bool clear) const;

    LookBuilder& Add(MeshId mesh, Vec3 centre, Vec3 size, Vec4 colour, Vec3 rotation);

    MeshLibrary* meshes_;
    Look look_;
};

}  // namespace tw
