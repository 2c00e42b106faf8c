#pragma once
// Builds the production side of the hall: the nine producers with their four
// lines (work spot, ring, express icon, stand and its moving parts), the press
// lines' spawners and feeders, every belt part, and the seller with its places.
// Producers 1..8 start hidden (the office shows them when built); only the
// stand of line 0 of each producer is shown at first.
#include <array>
#include <memory>
#include <vector>

#include "platform/scene/Ref.h"
#include "scenes/SceneLayout.h"

namespace tw {

class CarModels;
class ClipLibrary;
class F_Producer;
class GameObject;
class MapController;
class Scene;

class ProductionBuilder {
public:
    ProductionBuilder(Scene& scene, const SceneLayout& layout, const ClipLibrary& clips,
                      std::shared_ptr<const CarModels> carModels)
        : scene_(scene), layout_(layout), clips_(clips), carModels_(std::move(carModels)) {}

    void Build(MapController& map);

    const std::array<Ref<F_Producer>, SceneLayout::kProducers>& producers() const {
        return producers_;
    }
    // Where bodies of a press line appear.
    Ref<GameObject> SpawnPoint(int line) const {
        return spawnPoints_[static_cast<std::size_t>(line)];
    }

private:
    void BuildProducer(int p);
    GameObject& BuildStand(int p, int k, GameObject& producer);
    void BuildPress(GameObject& stand, int k);
    void BuildStandParts(GameObject& stand, int kind, int line);
    void BuildSegment(const SceneLayout::Segment& segment);
    void BuildSeller(MapController& map);

    Scene& scene_;
    const SceneLayout& layout_;
    const ClipLibrary& clips_;
    std::shared_ptr<const CarModels> carModels_;
    std::array<Ref<F_Producer>, SceneLayout::kProducers> producers_;
    std::array<Ref<GameObject>, SceneLayout::kProducers * SceneLayout::kLines> stands_;
    std::array<Ref<GameObject>, SceneLayout::kLines> spawnPoints_;
};

}  // namespace tw
