#pragma once
// The named meshes the looks are made of. CPU side only: the renderer uploads
// them, so looks can be built and tested without a GL context.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "MeshData.h"

namespace tw {

using MeshId = std::uint32_t;

class MeshLibrary {
public:
    // Starts with the unit shapes: "box", "cylinder", "cylinder_8", "cone",
    // "sphere", "wheel", "wedge", "quad", "ring".
    MeshLibrary();

    MeshId Add(const std::string& name, MeshData mesh);
    // Throws std::out_of_range for a name never added.
    MeshId Get(const std::string& name) const;
    // A bevelled box of this exact size, made once per size.
    MeshId RoundedBox(Vec3 size, float bevel);

    const MeshData& Mesh(MeshId id) const { return meshes_[id]; }
    std::size_t Count() const { return meshes_.size(); }
    // Bumped whenever a mesh is added, so the renderer knows to upload again.
    std::uint32_t revision() const { return revision_; }

private:
    std::vector<MeshData> meshes_;
    std::map<std::string, MeshId> byName_;
    std::uint32_t revision_ = 0;
};

}  // namespace tw
