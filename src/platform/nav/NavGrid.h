#pragma once
// The baked walkable grid on the ground plane (x, z). Cell (ix, iz) covers
// [min + i * cellSize, min + (i + 1) * cellSize) on each axis; index = iz * width + ix.
//
// A cell is walkable when its centre lies in the walkable area (the bounds, or
// the union of the walkable rectangles when any are given) with no centre
// outside it nearer than agentRadius + cellSize / 2, its centre is at least
// agentRadius from every obstacle, and its square overlaps no obstacle. So an
// agent whose centre stays on walkable cells never enters an obstacle, whatever
// the radius, and keeps agentRadius clear less at most half a cell diagonal.
// Moves are 8-connected and a diagonal needs both side cells walkable (no
// corner cutting); regions are the connected parts under that rule.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace tw {

// A box standing on the ground: centre and half extents (y is ignored), turned
// by yawDegrees about the up axis like a Transform.
struct NavBox {
    Vec3 centre{0.0f};
    Vec3 halfExtents{0.5f};
    float yawDegrees = 0.0f;
};

struct NavSettings {
    Vec2 boundsMin{-30.0f, -30.0f};  // x, z
    Vec2 boundsMax{30.0f, 30.0f};
    float cellSize = 0.25f;
    float agentRadius = 0.3f;
    float groundHeight = 0.0f;  // y of every path point
};

class NavGrid {
public:
    static constexpr int kNone = -1;
    static constexpr double kMaxCells = 16.0 * 1024 * 1024;

    // Throws std::invalid_argument for empty bounds, a non-positive cell size,
    // a negative radius or a grid of more than 16 million cells.
    void Build(const NavSettings& settings, const std::vector<NavBox>& obstacles,
               const std::vector<NavBox>& walkableAreas);
    bool Empty() const { return walkable_.empty(); }

    int width() const { return width_; }
    int height() const { return height_; }
    // Cell under a ground point, kNone outside the grid.
    int CellAt(Vec2 point) const;
    Vec2 Centre(int cell) const;
    bool IsWalkable(int cell) const { return cell != kNone && walkable_[cell] != 0; }
    bool IsWalkable(int ix, int iz) const {
        return ix >= 0 && iz >= 0 && ix < width_ && iz < height_ &&
               walkable_[iz * width_ + ix] != 0;
    }
    // Connected part of the surface the cell belongs to; kNone when blocked.
    int Region(int cell) const { return cell == kNone ? kNone : region_[cell]; }
    // The move from cell (ix, iz) by (dx, dz), each in [-1, 1] and not both 0,
    // ends on a walkable cell without cutting a corner.
    bool CanStep(int ix, int iz, int dx, int dz) const {
        if ((dx == 0 && dz == 0) || !IsWalkable(ix + dx, iz + dz)) return false;
        return dx == 0 || dz == 0 || (IsWalkable(ix + dx, iz) && IsWalkable(ix, iz + dz));
    }
    // A straight run entering walkable (ix, iz) along (dx, dz) passes the end
    // of a side wall there: a side cell opens that the run's diagonals, which
    // may not cut corners, could not reach.
    bool OpensSideways(int ix, int iz, int dx, int dz) const {
        const int px = dz != 0 ? 1 : 0, pz = dx != 0 ? 1 : 0;
        return (IsWalkable(ix + px, iz + pz) && !IsWalkable(ix + px - dx, iz + pz - dz)) ||
               (IsWalkable(ix - px, iz - pz) && !IsWalkable(ix - px - dx, iz - pz - dz));
    }
    // Straight runs from `cell` in direction 0..3 (+x, -x, +z, -z): k > 0 when
    // the k-th cell ahead is the first that OpensSideways, all before it walkable;
    // otherwise -k, where k walkable cells come before a wall or the edge.
    int Run(int cell, int direction) const { return runs_[4 * cell + direction]; }
    static constexpr int kDirX[4] = {1, -1, 0, 0};
    static constexpr int kDirZ[4] = {0, 0, 1, -1};
    // Diagonal runs from `cell` in direction 0..3 ((+x +z), (-x +z), (+x -z),
    // (-x -z)), each step legal (CanStep): k > 0 when the k-th cell is the first
    // whose straight Run along either of the diagonal's axes is positive;
    // otherwise -k, where k steps come before one that is not legal.
    int DiagonalRun(int cell, int diagonal) const { return diagonalRuns_[4 * cell + diagonal]; }
    static constexpr int kDiagX[4] = {1, -1, 1, -1};
    static constexpr int kDiagZ[4] = {1, 1, -1, -1};
    static int Diagonal(int dx, int dz) { return (dx < 0 ? 1 : 0) + (dz < 0 ? 2 : 0); }
    // Every cell the segment touches is walkable; a segment through a cell
    // corner needs both cells beside the corner.
    bool LineOfSight(Vec2 a, Vec2 b) const;
    // Walkable cell whose centre is nearest to `point` (in `region` unless kNone);
    // ties go to the lower index. kNone when there is none.
    int NearestWalkable(Vec2 point, int region = kNone) const;

private:
    void MarkWalkableArea(const std::vector<NavBox>& walkableAreas);
    void ErodeEdges(float reach);
    void BlockObstacle(const NavBox& box, float radius);
    void LabelRegions();
    void MeasureRuns();
    void MeasureRun(int ix, int iz, int direction);
    void MeasureDiagonalRuns();
    void MeasureDiagonalRun(int ix, int iz, int diagonal);
    void BorderCells();
    Vec2 ToGrid(Vec2 point) const { return (point - origin_) / cellSize_; }

    Vec2 origin_{0.0f};
    float cellSize_ = 1.0f;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> walkable_;
    std::vector<int> region_;
    std::vector<std::int32_t> runs_;
    std::vector<std::int16_t> diagonalRuns_;  // |run| <= the grid's shorter side <= 4096
    // walkable_ framed by a ring of blocked cells, so a line walk needs no bounds checks.
    std::vector<std::uint8_t> bordered_;
};

}  // namespace tw
