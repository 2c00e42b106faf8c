#pragma once
// Cheapest 8-connected route over a NavGrid: A* with jump points. Straight
// steps cost 1000 and diagonal steps 1414 (integers, so equal estimates are
// exactly equal); octile heuristic. Diagonals never cut a corner, so the only
// places worth a heap entry are where a straight run passes the end of a side
// wall (a side cell opens that the run's diagonals could not reach) and the
// diagonal cells from which such a place is seen; a search pushes those and
// skips the cells in between (the grid measured how far each straight and
// diagonal run goes), then fills them back in. Ties go to the smaller
// estimate to the goal, then to the lower cell index: same grid, same route.
// Scratch arrays persist between searches and are reset by a stamp.
#include <cstdint>
#include <vector>

#include "platform/nav/NavGrid.h"

namespace tw {

class NavGridSearch {
public:
    // Cells of a cheapest route from `start` to `goal`, both included, each a
    // step from the last; false (and `cells` empty) when there is none.
    bool Run(const NavGrid& grid, int start, int goal, std::vector<int>& cells);

private:
    struct Open {
        std::int32_t f;
        std::int32_t h;
        std::int32_t g;
        int cell;
    };
    void Reset(std::size_t cellCount);
    void Push(int cell, std::int32_t g, int parent);
    void Expand(const Open& node);
    // The next jump point from (ix, iz) going (dx, dz), or kNone.
    int Jump(int ix, int iz, int dx, int dz) const;
    int JumpStraight(int cell, int direction) const;
    int JumpDiagonal(int ix, int iz, int dx, int dz) const;
    void FillIn(int goal, std::vector<int>& cells) const;

    const NavGrid* grid_ = nullptr;
    int goal_ = NavGrid::kNone;
    int goalX_ = 0;
    int goalZ_ = 0;
    std::vector<std::int32_t> cost_;
    std::vector<int> parent_;
    std::vector<std::uint32_t> seen_;  // == stamp_: cost_ and parent_ are this search's
    std::uint32_t stamp_ = 0;
    std::vector<Open> open_;
};

}  // namespace tw
