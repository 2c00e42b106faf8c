#pragma once
// Uniform hash grid of square columns over the floor plane (x, z): the game
// happens on one floor, so height never separates much and a column is the
// cheaper cell. Each column keeps two buckets, its triggers and its solid
// items, found through an open-addressing table of buckets: a lookup probes
// only other columns' buckets, never their items, and a solid mover, which
// pairs only with triggers, never walks past the solid crowd of its column.
// Buckets stay once made (a column walked over once is likely walked again).
// Nothing iterates the table in an order that reaches the game.
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/physics/Aabb.h"

namespace tw {

class SpatialGrid {
public:
    struct CellRange {
        glm::ivec2 min{0};
        glm::ivec2 max{0};
        std::int64_t CellCount() const;
        friend bool operator==(const CellRange&, const CellRange&) = default;
    };

    explicit SpatialGrid(float cellSize);

    float cellSize() const { return cellSize_; }
    CellRange RangeOf(const Aabb& bounds) const;
    // Lists `item` in every column of `range`.
    void Insert(std::uint32_t item, bool trigger, const CellRange& range);
    // Takes `item` out of every column of `range` (where it was inserted with
    // this trigger flag).
    void Remove(std::uint32_t item, bool trigger, const CellRange& range);
    // Calls fn(item, trigger) for every item listed in the column.
    template <class Fn>
    void ForEachIn(glm::ivec2 cell, Fn&& fn) const;
    // The same for the column's triggers only, or its solid items only.
    template <class Fn>
    void ForEachOfKindIn(glm::ivec2 cell, bool trigger, Fn&& fn) const;

private:
    struct Bucket {
        std::uint64_t key = kEmpty;
        std::vector<std::uint32_t> items;
    };
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

    static std::uint64_t KeyOf(glm::ivec2 cell, bool trigger);
    std::size_t Home(std::uint64_t key) const;
    const Bucket* Find(std::uint64_t key) const;
    Bucket& FindOrAdd(std::uint64_t key);
    void Grow();

    float cellSize_;
    float inverseCellSize_;
    std::vector<Bucket> table_;  // power-of-two size, at most half full
    std::size_t buckets_ = 0;
};

template <class Fn>
void SpatialGrid::ForEachIn(glm::ivec2 cell, Fn&& fn) const {
    ForEachOfKindIn(cell, false, fn);
    ForEachOfKindIn(cell, true, fn);
}

template <class Fn>
void SpatialGrid::ForEachOfKindIn(glm::ivec2 cell, bool trigger, Fn&& fn) const {
    if (const Bucket* bucket = Find(KeyOf(cell, trigger))) {
        for (std::uint32_t item : bucket->items) fn(item, trigger);
    }
}

}  // namespace tw
