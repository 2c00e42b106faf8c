#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw {

// The physics slots whose transforms reported a move since the world last
// took them, each listed once. Transforms write here directly (inline, from
// every setter), so a move costs a bit test and a store.
class MoveNotes {
public:
    void Note(std::uint32_t slot) {
        std::uint64_t& word = bits_[slot / 64];
        const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
        if ((word & bit) != 0) return;
        word |= bit;
        slots_[count_++] = slot;  // room for every slot, each noted once
    }
    // Makes room for slots below `slots`.
    void Reserve(std::size_t slots) {
        slots_.resize(slots);
        bits_.resize((slots + 63) / 64);
    }
    // Hands the noted slots over, the first `count` of `taken` (which must
    // have room for every slot), and starts again empty.
    std::size_t Take(std::vector<std::uint32_t>& taken) {
        slots_.swap(taken);
        slots_.resize(taken.size());
        std::fill(bits_.begin(), bits_.end(), 0);
        const std::size_t count = count_;
        count_ = 0;
        return count;
    }

private:
    std::vector<std::uint64_t> bits_;
    std::vector<std::uint32_t> slots_;
    std::size_t count_ = 0;
};

}  // namespace tw
