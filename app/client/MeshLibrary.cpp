/*
 * Stores meshes in a vector whose index is the MeshId, with a map from name to index beside it.
 * The constructor and RoundedBox both go through Add, which keeps the two in step and bumps the
 * revision. Nothing here removes a mesh, so an id holds for the library's life.
 */
#include "MeshLibrary.h"

#include <cstdio>
#include <stdexcept>

#include "MeshShapes.h"

namespace tw {

MeshLibrary::MeshLibrary() {
    Add("box", MeshShapes::Box());
    Add("cylinder", MeshShapes::Cylinder(12));
    Add("cylinder_8", MeshShapes::Cylinder(8));
    Add("cone", MeshShapes::Cone(10));
    Add("sphere", MeshShapes::Sphere(1));
    Add("wheel", MeshShapes::Wheel(10));
    Add("wedge", MeshShapes::Wedge());
    Add("quad", MeshShapes::Quad());
    Add("ring", MeshShapes::Ring(32, 0.72f));
}

MeshId MeshLibrary::Add(const std::string& name, MeshData mesh) {
    const auto found = byName_.find(name);
    if (found != byName_.end()) {
        // A known name keeps its id; only the mesh behind it changes.
        meshes_[found->second] = std::move(mesh);
        ++revision_;
        return found->second;
    }
    const auto id = static_cast<MeshId>(meshes_.size());
    meshes_.push_back(std::move(mesh));
    byName_.emplace(name, id);
    ++revision_;
    return id;
}

MeshId MeshLibrary::Get(const std::string& name) const {
    const auto found = byName_.find(name);
    if (found == byName_.end()) throw std::out_of_range("no mesh named '" + name + "'");
    return found->second;
}

MeshId MeshLibrary::RoundedBox(Vec3 size, float bevel) {
    char key[96];
    // Sizes that agree to three decimals share one mesh: 1.0001 and 1.0004 both become 1.000.
    std::snprintf(key, sizeof key, "rbox:%.3f:%.3f:%.3f:%.3f", size.x, size.y, size.z, bevel);
    const auto found = byName_.find(key);
    if (found != byName_.end()) return found->second;
    return Add(key, MeshShapes::RoundedBox(size, bevel));
}

}  // namespace tw
