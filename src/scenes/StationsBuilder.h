#pragma once
// Builds the five entrance and five departure booths (booth 0 of each kind
// open) and the four rest areas with their machines, service spots and rings.
#include <array>

#include "platform/scene/Ref.h"
#include "scenes/SceneLayout.h"

namespace tw {

class ClipLibrary;
class ClipSet;
class F_Departure;
class F_Entrance;
class F_RestArea_0;
class GameObject;
class Scene;

class StationsBuilder {
public:
    StationsBuilder(Scene& scene, const SceneLayout& layout, const ClipLibrary& clips)
        : scene_(scene), layout_(layout), clips_(clips) {}

    void Build();

    const std::array<Ref<F_Entrance>, SceneLayout::kBooths>& entrances() const {
        return entrances_;
    }
    const std::array<Ref<F_Departure>, SceneLayout::kBooths>& departures() const {
        return departures_;
    }
    const std::array<Ref<F_RestArea_0>, SceneLayout::kRestAreas>& restAreas() const {
        return restAreas_;
    }

private:
    GameObject& BuildBooth(const std::string& name, const std::string& look,
                           const SceneLayout::Booth& booth);
    void BuildRestArea(int r);

    Scene& scene_;
    const SceneLayout& layout_;
    const ClipLibrary& clips_;
    std::array<Ref<F_Entrance>, SceneLayout::kBooths> entrances_;
    std::array<Ref<F_Departure>, SceneLayout::kBooths> departures_;
    std::array<Ref<F_RestArea_0>, SceneLayout::kRestAreas> restAreas_;
};

}  // namespace tw
