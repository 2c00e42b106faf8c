#include "LookBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <string>

namespace tw {

namespace {

Mat4 Placement(Vec3 centre, Vec3 size, Vec3 rotation) {
    return glm::translate(Mat4(1.0f), centre) * glm::mat4_cast(EulerDegrees(rotation)) *
           glm::scale(Mat4(1.0f), size);
}

}  // namespace

LookBuilder& LookBuilder::Add(MeshId mesh, Vec3 centre, Vec3 size, Vec4 colour, Vec3 rotation) {
    look_.parts.push_back(LookPart{mesh, Placement(centre, size, rotation), colour, false});
    return *this;
}

LookBuilder& LookBuilder::Part(const std::string& mesh, Vec3 centre, Vec3 size, Vec4 colour,
                               Vec3 rotation) {
    return Add(meshes_->Get(mesh), centre, size, colour, rotation);
}

LookBuilder& LookBuilder::Box(Vec3 centre, Vec3 size, Vec4 colour, Vec3 rotation) {
    return Part("box", centre, size, colour, rotation);
}

LookBuilder& LookBuilder::Rounded(Vec3 centre, Vec3 size, float bevel, Vec4 colour, Vec3 rotation) {
    return Add(meshes_->RoundedBox(size, bevel), centre, Vec3(1.0f), colour, rotation);
}

LookBuilder& LookBuilder::Cylinder(Vec3 centre, float radius, float height, Vec4 colour,
                                   Vec3 rotation) {
    return Part("cylinder", centre, Vec3(radius * 2.0f, height, radius * 2.0f), colour, rotation);
}

LookBuilder& LookBuilder::Sphere(Vec3 centre, Vec3 size, Vec4 colour) {
    return Part("sphere", centre, size, colour);
}

// Eight-sided, with a square hub cap: cars and trucks fill the lot by the
// dozen, so their wheels stay cheap.
LookBuilder& LookBuilder::Wheel(Vec3 centre, float diameter, float width, Vec4 tyre, Vec4 hub) {
    Part("cylinder_8", centre, Vec3(diameter, width, diameter), tyre, Vec3(0.0f, 0.0f, 90.0f));
    return Box(centre, Vec3(width * 1.06f, diameter * 0.4f, diameter * 0.4f), hub,
               Vec3(45.0f, 0.0f, 0.0f));
}

LookBuilder& LookBuilder::Tinted() {
    if (!look_.parts.empty()) look_.parts.back().tinted = true;
    return *this;
}

LookBuilder& LookBuilder::Include(const Look& other, Vec3 offset, Vec3 rotation, float scale) {
    const Mat4 move = Placement(offset, Vec3(scale), rotation);
    for (LookPart part : other.parts) {
        part.offset = move * part.offset;
        look_.parts.push_back(part);
    }
    return *this;
}

// Opaque parts higher up come first: seen from above they hide what lies
// under them (a floor's rim under the floor, a pad on the floor), so those
// pixels fail the depth test instead of being shaded and then covered.
// See-through parts keep their order: it is the order they blend in.
std::vector<const LookPart*> LookBuilder::DrawOrder(bool clear) const {
    std::vector<std::pair<float, const LookPart*>> parts;
    for (const LookPart& part : look_.parts) {
        float top = -std::numeric_limits<float>::infinity();
        for (const Vec3& p : meshes_->Mesh(part.mesh).positions)
            top = std::max(top, (part.offset * Vec4(p, 1.0f)).y);
        parts.emplace_back(clear ? 0.0f : top, &part);
    }
    std::stable_sort(parts.begin(), parts.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const LookPart*> order;
    for (const auto& [top, part] : parts) order.push_back(part);
    return order;
}

std::optional<MeshId> LookBuilder::Bake(bool clear) {
    MeshData baked;
    for (const LookPart* at : DrawOrder(clear)) {
        const LookPart& part = *at;
        if ((part.colour.w < 1.0f) != clear) continue;
        for (const Vec3& p : meshes_->Mesh(part.mesh).positions) {
            baked.positions.push_back(Vec3(part.offset * Vec4(p, 1.0f)));
            look_.radius = std::max(look_.radius, glm::length(baked.positions.back()));
            baked.colours.push_back(part.colour);
            baked.paint.push_back(part.tinted ? 1.0f : 0.0f);
        }
    }
    if (baked.positions.empty()) return std::nullopt;
    return meshes_->Add("look#" + std::to_string(meshes_->Count()), std::move(baked));
}

Look LookBuilder::Build() {
    look_.opaque = Bake(false);
    look_.clear = Bake(true);
    return std::move(look_);
}

}  // namespace tw
