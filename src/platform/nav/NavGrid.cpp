/*
 * Rasterises turned boxes into a grid of walkable cells and precomputes what path searches ask of
 * it. Build opens the area, shrinks it and blocks the obstacles, and only then derives region
 * labels, straight runs, the bordered copy and diagonal runs from the finished walkable_. The
 * order matters, since diagonal runs read both the straight runs and the bordered cells. The
 * derived arrays are not updated afterwards, so a changed obstacle needs a new Build.
 */
#include "platform/nav/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tw {

namespace {

// Segments passing this close (in segment parameter) to a cell corner count as
// going through it, so float noise cannot slip a path past a blocked corner.
constexpr float kCornerSlack = 1e-5f;

// A NavBox on the ground plane: centre, unit axes and half extents.
struct FlatBox {
    Vec2 centre;
    Vec2 u;
    Vec2 v;
    Vec2 half;

    // Turning the x and z unit vectors about the up axis keeps them horizontal, so dropping y
    // leaves them unit length.
    explicit FlatBox(const NavBox& box)
        : centre(box.centre.x, box.centre.z), half(box.halfExtents.x, box.halfExtents.z) {
        const Quat turn = EulerDegrees(Vec3(0.0f, box.yawDegrees, 0.0f));
        const Vec3 u3 = turn * Vec3(1, 0, 0);
        const Vec3 v3 = turn * Vec3(0, 0, 1);
        u = Vec2(u3.x, u3.z);
        v = Vec2(v3.x, v3.z);
    }
    Vec2 Local(Vec2 p) const { return Vec2(glm::dot(p - centre, u), glm::dot(p - centre, v)); }
    bool Contains(Vec2 p) const {
        const Vec2 l = glm::abs(Local(p));
        return l.x <= half.x && l.y <= half.y;
    }
    // Negative parts are clamped to 0, so a point inside is at distance 0. With half (2, 1), the
    // local point (5, 5) lies 3 and 4 outside, hence 5 away.
    float Distance(Vec2 p) const { return glm::length(glm::max(glm::abs(Local(p)) - half, 0.0f)); }
    // Half size of the world-aligned box around it.
    Vec2 Reach() const {
        return Vec2(half.x * std::abs(u.x) + half.y * std::abs(v.x),
                    half.x * std::abs(u.y) + half.y * std::abs(v.y));
    }
    // Separating axes between this box and an axis-aligned square.
    bool OverlapsSquare(Vec2 squareCentre, float squareHalf) const {
        const Vec2 d = centre - squareCentre;
        const Vec2 reach = Reach();
        // The square's own axes come first, then the box's. Equality counts as apart, so a box
        // that only touches a cell's edge does not overlap it.
        if (std::abs(d.x) >= squareHalf + reach.x || std::abs(d.y) >= squareHalf + reach.y) {
            return false;
        }
        const float alongU = squareHalf * (std::abs(u.x) + std::abs(u.y));
        const float alongV = squareHalf * (std::abs(v.x) + std::abs(v.y));
        return std::abs(glm::dot(d, u)) < half.x + alongU &&
               std::abs(glm::dot(d, v)) < half.y + alongV;
    }
};

}  // namespace

void NavGrid::Build(const NavSettings& settings, const std::vector<NavBox>& obstacles,
                    const std::vector<NavBox>& walkableAreas) {
    const Vec2 size = settings.boundsMax - settings.boundsMin;
    // The comparisons are negated so that NaN fails them as well.
    if (!(settings.cellSize > 0.0f) || !(settings.agentRadius >= 0.0f) || !(size.x > 0.0f) ||
        !(size.y > 0.0f)) {
        throw std::invalid_argument("NavSettings: empty bounds, cell size or radius out of range");
    }
    // The small allowance keeps a quotient such as 240.00001, which is only float noise, from
    // adding a whole column.
    const double w = std::ceil(size.x / settings.cellSize - 1e-4);
    const double h = std::ceil(size.y / settings.cellSize - 1e-4);
    // Compared as doubles before the casts to int, so a huge size throws instead of overflowing.
    // Both throws come before the first member is written, which leaves an earlier grid intact.
    if (w * h > kMaxCells) throw std::invalid_argument("NavSettings: grid too large");

    origin_ = settings.boundsMin;
    cellSize_ = settings.cellSize;
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    MarkWalkableArea(walkableAreas);
    // Distances run between cell centres, and a closed cell's edge lies half a cell from its
    // centre, hence the added half. With radius 0.3 and cells of 0.25 the reach is 0.425: side
    // neighbours (0.25) and diagonal ones (0.354) count, cells two away (0.5) do not.
    ErodeEdges(settings.agentRadius + 0.5f * cellSize_);
    // Obstacles come after the erosion because BlockObstacle applies the radius itself; blocked
    // earlier, they would be widened twice.
    for (const NavBox& box : obstacles) BlockObstacle(box, settings.agentRadius);
    LabelRegions();
    MeasureRuns();
    BorderCells();
    MeasureDiagonalRuns();
}

void NavGrid::MarkWalkableArea(const std::vector<NavBox>& walkableAreas) {
    // Without areas the whole grid starts open. With them it starts closed and areas only ever
    // open cells, so overlapping ones form a union.
    walkable_.assign(static_cast<std::size_t>(width_) * height_, walkableAreas.empty() ? 1 : 0);
    for (const NavBox& area : walkableAreas) {
        const FlatBox flat(area);
        const Vec2 lo = glm::floor(ToGrid(flat.centre - flat.Reach()));
        const Vec2 hi = glm::floor(ToGrid(flat.centre + flat.Reach()));
        for (int iz = std::max(0, int(lo.y)); iz <= std::min(height_ - 1, int(hi.y)); ++iz) {
            for (int ix = std::max(0, int(lo.x)); ix <= std::min(width_ - 1, int(hi.x)); ++ix) {
                const int cell = iz * width_ + ix;
                if (flat.Contains(Centre(cell))) walkable_[cell] = 1;
            }
        }
    }
}

// Blocks open cells within `reach` of a closed cell or of the grid's edge.
void NavGrid::ErodeEdges(float reach) {
    const int span = static_cast<int>(std::ceil(reach / cellSize_));
    std::vector<std::pair<int, int>> offsets;
    for (int dz = -span; dz <= span; ++dz) {
        for (int dx = -span; dx <= span; ++dx) {
            const float d = cellSize_ * std::sqrt(float(dx * dx + dz * dz));
            if ((dx != 0 || dz != 0) && d < reach) offsets.emplace_back(dx, dz);
        }
    }
    // Neighbours are read from a copy. Reading walkable_ itself would let each newly blocked cell
    // block others in turn, and the erosion would spread on across the grid.
    const std::vector<std::uint8_t> open = walkable_;
    for (int iz = 0; iz < height_; ++iz) {
        for (int ix = 0; ix < width_; ++ix) {
            const int cell = iz * width_ + ix;
            if (open[cell] == 0) continue;
            for (const auto& [dx, dz] : offsets) {
                const int nx = ix + dx, nz = iz + dz;
                if (nx < 0 || nz < 0 || nx >= width_ || nz >= height_ ||
                    open[nz * width_ + nx] == 0) {
                    walkable_[cell] = 0;
                    break;
                }
            }
        }
    }
}

void NavGrid::BlockObstacle(const NavBox& box, float radius) {
    const FlatBox flat(box);
    // The radius covers the distance test; the extra cell takes in squares that overlap the box
    // although their centres lie outside it.
    const Vec2 margin(radius + cellSize_);
    const Vec2 lo = glm::floor(ToGrid(flat.centre - flat.Reach() - margin));
    const Vec2 hi = glm::floor(ToGrid(flat.centre + flat.Reach() + margin));
    const float squareHalf = 0.5f * cellSize_;
    for (int iz = std::max(0, int(lo.y)); iz <= std::min(height_ - 1, int(hi.y)); ++iz) {
        for (int ix = std::max(0, int(lo.x)); ix <= std::min(width_ - 1, int(hi.x)); ++ix) {
            const int cell = iz * width_ + ix;
            const Vec2 c = Centre(cell);
            // Both tests are needed: with radius 0 no distance is below it and only the overlap
            // blocks, while with a large radius the distance test reaches cells the box does not
            // touch.
            if (flat.OverlapsSquare(c, squareHalf) || flat.Distance(c) < radius)
                walkable_[cell] = 0;
        }
    }
}

void NavGrid::LabelRegions() {
    region_.assign(walkable_.size(), kNone);
    std::vector<int> frontier;
    int label = 0;
    for (int seed = 0; seed < int(walkable_.size()); ++seed) {
        if (walkable_[seed] == 0 || region_[seed] != kNone) continue;
        // Cells are labelled when pushed, not when popped, so none enters the frontier twice.
        region_[seed] = label;
        frontier.assign(1, seed);
        while (!frontier.empty()) {
            const int cell = frontier.back();
            frontier.pop_back();
            const int ix = cell % width_, iz = cell / width_;
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int next = cell + dz * width_ + dx;
                    // At the grid's edge `next` can lie outside the array or wrap into another
                    // row. CanStep must therefore be asked first: it rejects such moves, and the
                    // zero move, before region_ is read.
                    if (!CanStep(ix, iz, dx, dz) || region_[next] != kNone) continue;
                    region_[next] = label;
                    frontier.push_back(next);
                }
            }
        }
        ++label;
    }
}

// A run is the next cell's run plus one, so each direction is swept from its
// far end: +x and +z from the top right, -x and -z from the bottom left.
void NavGrid::MeasureRuns() {
    runs_.assign(walkable_.size() * 4, 0);
    for (int iz = height_ - 1; iz >= 0; --iz) {
        for (int ix = width_ - 1; ix >= 0; --ix) {
            MeasureRun(ix, iz, 0);
            MeasureRun(ix, iz, 2);
        }
    }
    for (int iz = 0; iz < height_; ++iz) {
        for (int ix = 0; ix < width_; ++ix) {
            MeasureRun(ix, iz, 1);
            MeasureRun(ix, iz, 3);
        }
    }
}

// The sign carries back what ends the run and the size counts the cells. Going +x through cells 0
// to 3, if cell 3 opens sideways, cells 2, 1 and 0 get 1, 2 and 3; if cell 3 just stands before a
// wall, it gets 0 and they get -1, -2 and -3.
void NavGrid::MeasureRun(int ix, int iz, int direction) {
    const int dx = kDirX[direction], dz = kDirZ[direction];
    const int nx = ix + dx, nz = iz + dz;
    std::int32_t& run = runs_[4 * (iz * width_ + ix) + direction];
    if (!IsWalkable(nx, nz)) {
        run = 0;
    } else if (OpensSideways(nx, nz, dx, dz)) {
        run = 1;
    } else {
        const std::int32_t ahead = runs_[4 * (nz * width_ + nx) + direction];
        run = ahead > 0 ? ahead + 1 : ahead - 1;
    }
}

// A diagonal run is the next cell's plus one, so each diagonal is swept from
// its far corner of the grid.
void NavGrid::MeasureDiagonalRuns() {
    diagonalRuns_.assign(walkable_.size() * 4, 0);
    for (int diagonal = 0; diagonal < 4; ++diagonal) {
        // The sweep starts at the end the diagonal points to, so the next cell along it is
        // measured before the current one needs it.
        const bool upX = kDiagX[diagonal] > 0, upZ = kDiagZ[diagonal] > 0;
        for (int row = 0; row < height_; ++row) {
            const int iz = upZ ? height_ - 1 - row : row;
            for (int column = 0; column < width_; ++column) {
                MeasureDiagonalRun(upX ? width_ - 1 - column : column, iz, diagonal);
            }
        }
    }
}

// CanStep read from the bordered cells, which need no bounds checks.
void NavGrid::MeasureDiagonalRun(int ix, int iz, int diagonal) {
    const int dx = kDiagX[diagonal], dz = kDiagZ[diagonal];
    std::int16_t& run = diagonalRuns_[4 * (iz * width_ + ix) + diagonal];
    const int up = dz * (width_ + 2);
    const std::uint8_t* at = bordered_.data() + (iz + 1) * (width_ + 2) + ix + 1;
    if (at[dx] == 0 || at[up] == 0 || at[up + dx] == 0) {
        run = 0;
        return;
    }
    const int next = (iz + dz) * width_ + ix + dx;
    // A positive straight run from the next cell means a turn there leads to a jump point, so the
    // diagonal has to stop on it.
    if (Run(next, dx > 0 ? 0 : 1) > 0 || Run(next, dz > 0 ? 2 : 3) > 0) {
        run = 1;
    } else {
        const int ahead = diagonalRuns_[4 * next + diagonal];
        run = static_cast<std::int16_t>(ahead > 0 ? ahead + 1 : ahead - 1);
    }
}

// The ring shifts each cell by one row and one column: with width 4 a framed row has 6 cells, and
// cell (0, 0) sits at index 7.
void NavGrid::BorderCells() {
    const int framed = width_ + 2;
    bordered_.assign(static_cast<std::size_t>(framed) * (height_ + 2), 0);
    for (int iz = 0; iz < height_; ++iz) {
        std::copy_n(walkable_.begin() + iz * width_, width_,
                    bordered_.begin() + (iz + 1) * framed + 1);
    }
}

int NavGrid::CellAt(Vec2 point) const {
    const Vec2 g = ToGrid(point);
    // Written so that NaN fails too. Past this test both values are non-negative, so the int casts
    // round down.
    if (!(g.x >= 0.0f && g.x < float(width_) && g.y >= 0.0f && g.y < float(height_))) return kNone;
    return int(g.y) * width_ + int(g.x);
}

Vec2 NavGrid::Centre(int cell) const {
    return origin_ + (Vec2(float(cell % width_), float(cell / width_)) + 0.5f) * cellSize_;
}

// Walks from cell to cell. nextX and nextZ hold the segment parameter (0 at a, 1 at b) where the
// next cell border on each axis is crossed. From grid point (0.5, 0.5) to (2.5, 0.5), nextX is
// 0.25, then 0.75, then 1.25, which ends the walk after two steps.
bool NavGrid::LineOfSight(Vec2 a, Vec2 b) const {
    const int first = CellAt(a);
    if (!IsWalkable(first) || !IsWalkable(CellAt(b))) return false;
    const Vec2 ga = ToGrid(a);
    const Vec2 d = ToGrid(b) - ga;
    const int ix = first % width_, iz = first / width_;
    const int framed = width_ + 2;
    const int stepX = d.x > 0.0f ? 1 : -1;
    const int stepZ = d.y > 0.0f ? framed : -framed;
    // An axis without movement is never crossed. When a equals b both values are infinite and the
    // loop does not run.
    constexpr float kNever = std::numeric_limits<float>::infinity();
    const float deltaX = d.x != 0.0f ? 1.0f / std::abs(d.x) : kNever;
    const float deltaZ = d.y != 0.0f ? 1.0f / std::abs(d.y) : kNever;
    float nextX =
        d.x == 0.0f ? kNever : (d.x > 0.0f ? float(ix + 1) - ga.x : ga.x - float(ix)) * deltaX;
    float nextZ =
        d.y == 0.0f ? kNever : (d.y > 0.0f ? float(iz + 1) - ga.y : ga.y - float(iz)) * deltaZ;
    // Every step moves at most one cell each way and stops on a blocked one,
    // so the walk never leaves the border ring.
    const std::uint8_t* at = bordered_.data() + (iz + 1) * framed + ix + 1;
    while (std::min(nextX, nextZ) < 1.0f) {
        if (std::abs(nextX - nextZ) <= kCornerSlack) {
            if (at[stepX] == 0 || at[stepZ] == 0) return false;
            at += stepX + stepZ;
            nextX += deltaX;
            nextZ += deltaZ;
        } else if (nextX < nextZ) {
            at += stepX;
            nextX += deltaX;
        } else {
            at += stepZ;
            nextZ += deltaZ;
        }
        if (*at == 0) return false;
    }
    return true;
}

// Searches square rings of cells around the point's cell, or around the closest edge cell when the
// point is outside the grid.
int NavGrid::NearestWalkable(Vec2 point, int region) const {
    const Vec2 g = ToGrid(point);
    if (Empty() || !std::isfinite(g.x) || !std::isfinite(g.y)) return kNone;
    // The inner clamp comes before the cast because converting a float beyond int's range is
    // undefined.
    const int cx =
        std::clamp(int(std::floor(std::clamp(g.x, -1.0f, float(width_)))), 0, width_ - 1);
    const int cz =
        std::clamp(int(std::floor(std::clamp(g.y, -1.0f, float(height_)))), 0, height_ - 1);
    int best = kNone;
    float bestSq = std::numeric_limits<float>::infinity();
    auto consider = [&](int ix, int iz) {
        if (ix < 0 || iz < 0 || ix >= width_ || iz >= height_) return;
        const int cell = iz * width_ + ix;
        if (walkable_[cell] == 0 || (region != kNone && region_[cell] != region)) return;
        const Vec2 off = Vec2(float(ix) + 0.5f, float(iz) + 0.5f) - g;
        const float sq = glm::dot(off, off);
        // The index decides ties here, so the order in which a ring is visited does not affect the
        // result.
        if (sq < bestSq || (sq == bestSq && cell < best)) {
            best = cell;
            bestSq = sq;
        }
    };
    for (int k = 0; k <= std::max(width_, height_); ++k) {
        // Centres on ring k are at least k - 0.5 cells away. With a best at 1.2, ring 2 starts at
        // 1.5 and the search ends. The strict comparison still visits a ring that could tie.
        const float nearestOnRing = std::max(0.0f, float(k) - 0.5f);
        if (best != kNone && nearestOnRing * nearestOnRing > bestSq) break;
        for (int i = -k; i <= k; ++i) {
            consider(cx + i, cz - k);
            if (k > 0) consider(cx + i, cz + k);
        }
        // Leaves out the ring's corners, which the two rows above have covered.
        for (int i = -k + 1; i <= k - 1; ++i) {
            consider(cx - k, cz + i);
            consider(cx + k, cz + i);
        }
    }
    return best;
}

}  // namespace tw
