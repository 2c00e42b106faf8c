#include "platform/nav/NavSurface.h"

namespace tw {

void NavSurface::Configure(const NavSettings& settings) {
    settings_ = settings;
    obstacles_.clear();
    walkableAreas_.clear();
}

void NavSurface::Bake() {
    grid_.Build(settings_, obstacles_, walkableAreas_);
    routes_.clear();
}

bool NavSurface::IsWalkable(Vec3 point) const {
    return grid_.Empty() || grid_.IsWalkable(grid_.CellAt(Vec2(point.x, point.z)));
}

bool NavSurface::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& path) {
    path.clear();
    const Vec2 start(from.x, from.z);
    Vec2 goal(to.x, to.z);
    if (grid_.Empty()) {
        path = {Ground(start), Ground(goal)};
        return true;
    }
    int startCell = grid_.CellAt(start);
    if (!grid_.IsWalkable(startCell)) startCell = grid_.NearestWalkable(start);
    if (startCell == NavGrid::kNone) return false;
    int goalCell = grid_.CellAt(goal);
    if (!grid_.IsWalkable(goalCell)) {
        goalCell = grid_.NearestWalkable(goal);
        goal = grid_.Centre(goalCell);
    }
    const int region = grid_.Region(startCell);
    const bool reachable = grid_.Region(goalCell) == region;
    if (!reachable) {
        goalCell = grid_.NearestWalkable(Vec2(to.x, to.z), region);
        goal = grid_.Centre(goalCell);
    }
    path.push_back(Ground(start));
    if (!grid_.LineOfSight(start, goal)) {
        FindRoute(startCell, goalCell);
        PullStraight(start, goal, path);
        path.push_back(Ground(goal));
        Tighten(path);
    } else {
        path.push_back(Ground(goal));
    }
    return reachable;
}

void NavSurface::FindRoute(int startCell, int goalCell) {
    const std::uint64_t key = std::uint64_t{static_cast<std::uint32_t>(startCell)} << 32 |
                              static_cast<std::uint32_t>(goalCell);
    if (const auto kept = routes_.find(key); kept != routes_.end()) {
        route_ = kept->second;
        return;
    }
    search_.Run(grid_, startCell, goalCell, route_);
    if (routes_.size() >= kKeptRoutes) routes_.clear();
    routes_.emplace(key, route_);
}

// Only the cells where the route turns are candidates: between two of them it
// runs straight over walkable cells, so each candidate sees the next.
// Invariant: the last corner sees the current candidate.
void NavSurface::PullStraight(Vec2 from, Vec2 goal, std::vector<Vec3>& path) const {
    Vec2 corner = from;
    std::size_t current = 0;
    for (std::size_t i = 1; i <= route_.size(); ++i) {
        if (i < route_.size() && !TurnsAt(i)) continue;
        const Vec2 next = i < route_.size() ? grid_.Centre(route_[i]) : goal;
        if (!grid_.LineOfSight(corner, next)) {
            const Vec2 passed = grid_.Centre(route_[current]);
            if (passed != corner) path.push_back(Ground(passed));
            corner = passed;
        }
        current = i;
    }
}

bool NavSurface::TurnsAt(std::size_t i) const {
    if (i + 1 >= route_.size()) return true;
    return route_[i] - route_[i - 1] != route_[i + 1] - route_[i];
}

// Slides `corner` towards `along` (its other leg's far end is `seen`) as far as
// `seen` stays in sight. The path never grows: the leg slid on is clear.
Vec2 NavSurface::Slide(Vec2 corner, Vec2 along, Vec2 seen) const {
    float sure = 0.0f, blocked = 1.0f;
    for (int i = 0; i < kSlideSteps; ++i) {
        const float t = 0.5f * (sure + blocked);
        if (grid_.LineOfSight(glm::mix(corner, along, t), seen)) {
            sure = t;
        } else {
            blocked = t;
        }
    }
    return glm::mix(corner, along, sure);
}

// Corners from cell centres sit up to a cell off the taut line; drop those the
// neighbours see past and slide the rest along both legs.
void NavSurface::Tighten(std::vector<Vec3>& path) const {
    const auto flat = [](Vec3 p) { return Vec2(p.x, p.z); };
    std::size_t kept = 1;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Vec2 before = flat(path[kept - 1]), after = flat(path[i + 1]);
        if (grid_.LineOfSight(before, after)) continue;
        const Vec2 corner = Slide(Slide(flat(path[i]), before, after), after, before);
        path[kept++] = Ground(corner);
    }
    path[kept++] = path.back();
    path.resize(kept);
}

}  // namespace tw
