#pragma once
// Builds the solar roof and its cells (data/scene/solar_cells.json): each cell
// an "F_PV_Cell_<i>" object with its tap volume, a "Mesh" child carrying the
// clean or dirty look, its money label, coin burst and sound.
#include "scenes/SceneLayout.h"

namespace tw {

class ClipLibrary;
class Scene;

class SolarCellsBuilder {
public:
    SolarCellsBuilder(Scene& scene, const SceneLayout::SolarCells& solar, const ClipLibrary& clips)
        : scene_(scene), solar_(solar), clips_(clips) {}

    void Build() const;

private:
    void BuildCell(int i, const SceneLayout::SolarCell& cell) const;

    Scene& scene_;
    const SceneLayout::SolarCells& solar_;
    const ClipLibrary& clips_;
};

}  // namespace tw
