#pragma once
// The walkable surface of a scene, a grid on the ground plane (x, z).
//
// Describe, then bake: Configure starts a new description; AddWalkableArea is
// optional (with none the whole bounds are floor, with some only they are);
// AddObstacle blocks a box; Bake builds the grid (NavGrid says what is
// walkable). Until the first Bake the surface is open ground and every path is
// straight; after it, the last baked grid serves until the next Bake. Paths
// handed out earlier are not changed by a Bake.
//
// FindPath: a start or goal off the walkable cells snaps to the nearest
// walkable cell. When the straight line is blocked, a cell route is searched
// (NavGridSearch) and pulled straight: a cell where the route turns becomes a
// corner only where the last corner cannot see the next turn; then each corner
// slides along its legs while both stay clear, so corners hug the obstacles
// instead of sitting on cell centres. The first point is `from`, the last the
// goal (or the centre of the cell it snapped to); all lie at groundHeight.
// A goal in another region than the start is unreachable: FindPath returns
// false and the path leads to the reachable cell nearest the goal, so an agent
// walks as close as it can instead of freezing.
// Same description and queries, same paths: nothing depends on memory order.
// Workers walk between a few fixed places: the cell route between two cells
// is searched once per Bake and kept (a search gives the same route for the
// same cells), so a repeated walk only pulls its route straight again.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/NavGridSearch.h"

namespace tw {

class NavSurface {
public:
    void Configure(const NavSettings& settings);
    void AddObstacle(const NavBox& box) { obstacles_.push_back(box); }
    void AddWalkableArea(const NavBox& area) { walkableAreas_.push_back(area); }
    // Throws std::invalid_argument when the settings make no grid.
    void Bake();

    bool IsBaked() const { return !grid_.Empty(); }
    const NavSettings& settings() const { return settings_; }
    const NavGrid& grid() const { return grid_; }
    bool IsWalkable(Vec3 point) const;
    // False when the goal is unreachable (path to the nearest reachable point)
    // or the surface has no walkable cell at all (path empty).
    bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& path);

private:
    Vec3 Ground(Vec2 point) const { return Vec3(point.x, settings_.groundHeight, point.y); }
    void PullStraight(Vec2 from, Vec2 goal, std::vector<Vec3>& path) const;
    bool TurnsAt(std::size_t i) const;
    Vec2 Slide(Vec2 corner, Vec2 along, Vec2 seen) const;
    void Tighten(std::vector<Vec3>& path) const;

    void FindRoute(int startCell, int goalCell);

    static constexpr int kSlideSteps = 10;
    static constexpr std::size_t kKeptRoutes = 4096;  // then they are all forgotten

    NavSettings settings_;
    std::vector<NavBox> obstacles_;
    std::vector<NavBox> walkableAreas_;
    NavGrid grid_;
    NavGridSearch search_;
    std::vector<int> route_;  // cells of the route being pulled straight
    std::unordered_map<std::uint64_t, std::vector<int>> routes_;  // looked up, never walked
};

}  // namespace tw
