#pragma once
// Describes and bakes the scene's walking surface: the floor rectangles of
// the layout, its extra obstacles, and every machine that stands on the floor
// (stands, belts below head height, booth cabins, vending machines). Walls
// are the edges of the floor rectangles, with the door gap as its own
// rectangle; the office and the seller stand on ground nobody walks through.
#include <vector>

#include "platform/nav/NavGrid.h"
#include "scenes/SceneLayout.h"

namespace tw {

class NavSurface;

class WalkableSurfaceBuilder {
public:
    explicit WalkableSurfaceBuilder(const SceneLayout& layout) : layout_(layout) {}

    void Build(NavSurface& surface) const;
    std::vector<NavBox> Obstacles() const;

private:
    void AddStands(std::vector<NavBox>& out) const;
    void AddBelts(std::vector<NavBox>& out) const;
    void AddStations(std::vector<NavBox>& out) const;

    const SceneLayout& layout_;
};

}  // namespace tw
