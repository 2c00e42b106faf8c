#pragma once
// Uniform hash grid of square columns over the floor plane (x, z): the game
// happens on one floor, so height never separates much and a column is the
// cheaper cell. Each (column, item) pair is one entry of an open-addressing
// table, so the items of a column sit side by side in one probe run and a
// lookup costs a cache line or two, with no list to follow. Triggers and solid
// items of a column are keyed apart, so a solid mover, which pairs only with
// triggers, never walks past the solid crowd of its column. Nothing iterates
// the table in an order that reaches the game.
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
    struct Entry {
        std::uint64_t key = kEmpty;
        std::uint32_t item = 0;
        std::uint32_t trigger = 0;
    };
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

    static std::uint64_t KeyOf(glm::ivec2 cell, bool trigger);
    std::size_t Home(std::uint64_t key) const;
    void Place(const Entry& entry);
    void Grow();

    float cellSize_;
    float inverseCellSize_;
    std::vector<Entry> table_;  // power-of-two size, at most half full
    std::size_t count_ = 0;
};

template <class Fn>
void SpatialGrid::ForEachIn(glm::ivec2 cell, Fn&& fn) const {
    ForEachOfKindIn(cell, false, fn);
    ForEachOfKindIn(cell, true, fn);
}

template <class Fn>
void SpatialGrid::ForEachOfKindIn(glm::ivec2 cell, bool trigger, Fn&& fn) const {
    const std::uint64_t key = KeyOf(cell, trigger);
    const std::size_t mask = table_.size() - 1;
    for (std::size_t i = Home(key); table_[i].key != kEmpty; i = (i + 1) & mask) {
        if (table_[i].key == key) fn(table_[i].item, table_[i].trigger != 0);
    }
}

}  // namespace tw
