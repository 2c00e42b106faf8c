/*
 * Maps world bounds to square columns over x and z and keeps, for each column, a list of triggers
 * and a list of solid items in an open-addressing hash table. RangeOf turns bounds into a column
 * range; Insert and the later Remove need the same range and trigger flag, since nothing here
 * remembers where an item went. Buckets are never erased, so probing needs no markers for deleted
 * entries.
 */
#include "platform/physics/SpatialGrid.h"

#include <cmath>
#include <stdexcept>

namespace tw {

namespace {

// Far beyond any scene; keeps every coordinate in 22 bits of a key.
constexpr float kCoordLimit = 1 << 20;

// Floor without the library call, clamped so the conversion stays defined
// (NaN included).
int CellCoord(float worldValue, float inverseCellSize) {
    float c = worldValue * inverseCellSize;
    if (!(c > -kCoordLimit)) c = -kCoordLimit;
    if (!(c < kCoordLimit)) c = kCoordLimit;
    const int truncated = static_cast<int>(c);
    // The cast rounds towards zero, so negative values may need a step down: -0.5 truncates to 0,
    // which is above -0.5, and gives -1.
    return static_cast<float>(truncated) > c ? truncated - 1 : truncated;
}

}  // namespace

// Counted in 64 bits because a range clamped at both ends spans 2097153 columns per axis, and the
// product would overflow an int.
std::int64_t SpatialGrid::CellRange::CellCount() const {
    return (std::int64_t{max.x} - min.x + 1) * (std::int64_t{max.y} - min.y + 1);
}

SpatialGrid::SpatialGrid(float cellSize)
    : cellSize_(cellSize), inverseCellSize_(1.0f / cellSize), table_(256) {
    if (!(cellSize > 0.0f) || !std::isfinite(cellSize)) {
        throw std::invalid_argument("grid cell size must be a positive number");
    }
}

SpatialGrid::CellRange SpatialGrid::RangeOf(const Aabb& b) const {
    return CellRange{{CellCoord(b.min.x, inverseCellSize_), CellCoord(b.min.z, inverseCellSize_)},
                     {CellCoord(b.max.x, inverseCellSize_), CellCoord(b.max.z, inverseCellSize_)}};
}

void SpatialGrid::Insert(std::uint32_t item, bool trigger, const CellRange& range) {
    for (int x = range.min.x; x <= range.max.x; ++x) {
        for (int z = range.min.y; z <= range.max.y; ++z) {
            FindOrAdd(KeyOf({x, z}, trigger)).items.push_back(item);
        }
    }
}

void SpatialGrid::Remove(std::uint32_t item, bool trigger, const CellRange& range) {
    for (int x = range.min.x; x <= range.max.x; ++x) {
        for (int z = range.min.y; z <= range.max.y; ++z) {
            std::vector<std::uint32_t>& items = FindOrAdd(KeyOf({x, z}, trigger)).items;
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (items[i] != item) continue;
                // Filling the gap with the last item avoids shifting the rest but changes the
                // bucket's order.
                items[i] = items.back();
                items.pop_back();
                break;
            }
        }
    }
}

// The column in bits 0..53, the kind in bit 63: never the empty key.
std::uint64_t SpatialGrid::KeyOf(glm::ivec2 cell, bool trigger) {
    const auto x = static_cast<std::uint64_t>(cell.x + (1 << 21));
    const auto z = static_cast<std::uint64_t>(cell.y + (1 << 21));
    return (trigger ? std::uint64_t{1} << 63 : 0) | x << 32 | z;
}

std::size_t SpatialGrid::Home(std::uint64_t key) const {
    // The product's upper half is used because x starts at bit 32 of the key and would never reach
    // the low bits.
    const std::uint64_t h = key * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32) & (table_.size() - 1);
}

const SpatialGrid::Bucket* SpatialGrid::Find(std::uint64_t key) const {
    const std::size_t mask = table_.size() - 1;
    for (std::size_t i = Home(key); table_[i].key != kEmpty; i = (i + 1) & mask) {
        if (table_[i].key == key) return &table_[i];
    }
    return nullptr;
}

SpatialGrid::Bucket& SpatialGrid::FindOrAdd(std::uint64_t key) {
    const std::size_t mask = table_.size() - 1;
    std::size_t i = Home(key);
    for (; table_[i].key != kEmpty; i = (i + 1) & mask) {
        if (table_[i].key == key) return table_[i];
    }
    // Checked before adding, so at least half the slots stay empty and probe loops end. With 256
    // slots the 129th bucket makes the table grow; `i` is stale after that, so the search starts
    // over.
    if ((buckets_ + 1) * 2 > table_.size()) {
        Grow();
        return FindOrAdd(key);
    }
    table_[i].key = key;
    ++buckets_;
    return table_[i];
}

void SpatialGrid::Grow() {
    std::vector<Bucket> old(table_.size() * 2);
    old.swap(table_);
    const std::size_t mask = table_.size() - 1;
    for (Bucket& bucket : old) {
        if (bucket.key == kEmpty) continue;
        std::size_t i = Home(bucket.key);
        while (table_[i].key != kEmpty) i = (i + 1) & mask;
        table_[i] = std::move(bucket);
    }
}

}  // namespace tw
