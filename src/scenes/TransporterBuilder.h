#pragma once
// Builds the worker transporter with its points (parking start, exits point,
// ground exit, bonus entry and exit, golden spawn) and templates, and the idle
// and rest-gathering points of the map controller.
#include "scenes/SceneLayout.h"

namespace tw {

class F_Transporter;
class MapController;
class Scene;

class TransporterBuilder {
public:
    TransporterBuilder(Scene& scene, const SceneLayout& layout) : scene_(scene), layout_(layout) {}

    F_Transporter& Build(MapController& map);

private:
    void BuildWorkerPoints(MapController& map);

    Scene& scene_;
    const SceneLayout& layout_;
};

}  // namespace tw
