/*
 * Finds a cheapest route with A* over jump points instead of single cells. Run takes entries off
 * the open_ heap, Expand chooses directions from how a cell was reached, Jump turns each direction
 * into the next jump point using the grid's stored runs, and Push records improvements. Once the
 * goal comes out, FillIn restores the skipped cells. The scratch arrays serve one search at a
 * time, so concurrent searches need separate objects.
 */
#include "platform/nav/NavGridSearch.h"

#include <algorithm>
#include <cstdlib>

namespace tw {

namespace {

constexpr std::int32_t kStraight = 1000;
constexpr std::int32_t kDiagonal = 1414;

// An offset of (3, 1) costs 3414: one diagonal step and two straight ones. For a jump, which is
// purely straight or diagonal, this is the exact cost.
std::int32_t Octile(int dx, int dz) {
    const int a = std::abs(dx), b = std::abs(dz);
    return kStraight * std::max(a, b) + (kDiagonal - kStraight) * std::min(a, b);
}

int Sign(int v) { return (v > 0) - (v < 0); }

// Heap order: the entry that should come out later compares "less".
struct Later {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        if (a.f != b.f) return a.f > b.f;
        if (a.h != b.h) return a.h > b.h;
        return a.cell > b.cell;
    }
};

}  // namespace

void NavGridSearch::Reset(std::size_t cellCount) {
    if (seen_.size() != cellCount) {
        cost_.assign(cellCount, 0);
        parent_.assign(cellCount, NavGrid::kNone);
        seen_.assign(cellCount, 0);
        stamp_ = 0;
    }
    // When the stamp wraps to 0, old marks could match a later search, so they are cleared and
    // counting restarts at 1.
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    open_.clear();
}

void NavGridSearch::Push(int cell, std::int32_t g, int parent) {
    // Only a cheaper way in gets past this. The dearer entry stays in the heap, and Run drops it
    // when its g no longer matches cost_.
    if (seen_[cell] == stamp_ && cost_[cell] <= g) return;
    const int w = grid_->width();
    const std::int32_t h = Octile(cell % w - goalX_, cell / w - goalZ_);
    seen_[cell] = stamp_;
    cost_[cell] = g;
    parent_[cell] = parent;
    open_.push_back({g + h, h, g, cell});
    std::push_heap(open_.begin(), open_.end(), Later{});
}

bool NavGridSearch::Run(const NavGrid& grid, int start, int goal, std::vector<int>& cells) {
    cells.clear();
    if (!grid.IsWalkable(start) || !grid.IsWalkable(goal)) return false;
    grid_ = &grid;
    goal_ = goal;
    goalX_ = goal % grid.width();
    goalZ_ = goal / grid.width();
    Reset(static_cast<std::size_t>(grid.width()) * grid.height());
    Push(start, 0, NavGrid::kNone);
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), Later{});
        const Open top = open_.back();
        open_.pop_back();
        if (top.g != cost_[top.cell]) continue;  // superseded by a cheaper entry
        // The estimate never exceeds the true cost, so the goal is cheapest when it is popped;
        // stopping as soon as it is pushed could return a dearer route.
        if (top.cell == goal) break;
        Expand(top);
    }
    if (seen_[goal] != stamp_) return false;
    FillIn(goal, cells);
    return true;
}

// Directions worth following from a jump point, given how it was reached.
void NavGridSearch::Expand(const Open& node) {
    const int w = grid_->width();
    const int ix = node.cell % w, iz = node.cell / w;
    const int from = parent_[node.cell];
    // The parent may be many cells back but lies on a straight or exact diagonal line, so the
    // signs give the direction. The start has no parent and tries all eight.
    const int dx = from == NavGrid::kNone ? 0 : Sign(ix - from % w);
    const int dz = from == NavGrid::kNone ? 0 : Sign(iz - from / w);
    auto follow = [&](int sx, int sz) {
        const int found = Jump(ix, iz, sx, sz);
        if (found != NavGrid::kNone) {
            Push(found, node.g + Octile(found % w - ix, found / w - iz), node.cell);
        }
    };
    if (dx == 0 && dz == 0) {
        for (int sz = -1; sz <= 1; ++sz) {
            for (int sx = -1; sx <= 1; ++sx) {
                if (sx != 0 || sz != 0) follow(sx, sz);
            }
        }
    } else if (dx != 0 && dz != 0) {
        follow(dx, 0);
        follow(0, dz);
        follow(dx, dz);
    } else {
        follow(dx, dz);
        for (int side = -1; side <= 1; side += 2) {
            const int px = dz != 0 ? side : 0, pz = dx != 0 ? side : 0;
            // Moving +x into (5, 3) with (4, 4) blocked and (5, 4) walkable, this follows +z and
            // the +x +z diagonal.
            if (grid_->IsWalkable(ix + px, iz + pz) &&
                !grid_->IsWalkable(ix + px - dx, iz + pz - dz)) {
                follow(px, pz);
                follow(px + dx, pz + dz);
            }
        }
    }
}

// Straight runs are measured when the grid is built; only the goal is new.
int NavGridSearch::JumpStraight(int cell, int direction) const {
    const int w = grid_->width();
    const int run = grid_->Run(cell, direction);
    const int reach = run > 0 ? run : -run;
    const int dx = NavGrid::kDirX[direction], dz = NavGrid::kDirZ[direction];
    const int ahead = dx != 0 ? (goalX_ - cell % w) * dx : (goalZ_ - cell / w) * dz;
    const bool inLine = dx != 0 ? goalZ_ == cell / w : goalX_ == cell % w;
    // A goal at or before the run's end wins: with a run of 5 and the goal 3 ahead, the jump point
    // beyond it is not needed.
    if (inLine && ahead > 0 && ahead <= reach) return goal_;
    return run > 0 ? cell + run * (dz * w + dx) : NavGrid::kNone;
}

int NavGridSearch::Jump(int ix, int iz, int dx, int dz) const {
    const int w = grid_->width();
    if (dx == 0 || dz == 0) {
        return JumpStraight(iz * w + ix, dx > 0 ? 0 : dx < 0 ? 1 : dz > 0 ? 2 : 3);
    }
    return JumpDiagonal(ix, iz, dx, dz);
}

// A diagonal stops at the first cell whose straight runs find a jump point or
// the goal, or that is the goal. The grid measured where runs find jump points;
// the goal can only be met at the steps level with its row or its column.
int NavGridSearch::JumpDiagonal(int ix, int iz, int dx, int dz) const {
    const int w = grid_->width();
    const int cell = iz * w + ix;
    const int run = grid_->DiagonalRun(cell, NavGrid::Diagonal(dx, dz));
    const int reach = run > 0 ? run : -run;
    // Without a jump point, stop begins one past the last legal step: a run of -4 gives 5. If no
    // goal check below lowers it, the final test yields kNone.
    int stop = run > 0 ? run : reach + 1;
    const int alongX = dx > 0 ? 0 : 1, alongZ = dz > 0 ? 2 : 3;
    for (const int k : {(goalZ_ - iz) * dz, (goalX_ - ix) * dx}) {
        // Skipping k >= stop keeps the nearest stop, whichever of the two steps is tried first.
        if (k < 1 || k >= stop) continue;
        const int at = cell + k * (dz * w + dx);
        if (at == goal_ || JumpStraight(at, alongX) != NavGrid::kNone ||
            JumpStraight(at, alongZ) != NavGrid::kNone) {
            stop = k;
        }
    }
    return stop <= reach ? cell + stop * (dz * w + dx) : NavGrid::kNone;
}

void NavGridSearch::FillIn(int goal, std::vector<int>& cells) const {
    const int w = grid_->width();
    cells.push_back(goal);
    for (int cell = goal; parent_[cell] != NavGrid::kNone; cell = parent_[cell]) {
        const int to = parent_[cell];
        const int sx = Sign(to % w - cell % w), sz = Sign(to / w - cell / w);
        // Ends only by landing exactly on the parent, which holds because each jump keeps to one
        // of the eight directions.
        for (int c = cell; c != to;) {
            c += sz * w + sx;
            cells.push_back(c);
        }
    }
    std::reverse(cells.begin(), cells.end());
}

}  // namespace tw
