#pragma once
// Builds the hall: the map controller with its wall pieces, floor, walkways,
// preset points and scenery, the office with its bubble, and the doors. The
// hall is laid out by running the initial hall step on the finished pieces.
#include "scenes/SceneLayout.h"

namespace tw {

class F_Office;
class GameObject;
class MapController;
class Scene;

class HallBuilder {
public:
    HallBuilder(Scene& scene, const SceneLayout::Hall& hall) : scene_(scene), hall_(hall) {}

    MapController& Build();

private:
    void BuildPieces(MapController& map);
    void BuildPresets(MapController& map);
    void BuildOffice(MapController& map);
    void BuildScenery(MapController& map);
    void BuildDoor(const SceneLayout::Door& door);

    Scene& scene_;
    const SceneLayout::Hall& hall_;
};

}  // namespace tw
