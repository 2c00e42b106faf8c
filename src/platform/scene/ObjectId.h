#pragma once
#include <cstdint>

namespace tw {

// Generational id of a scene object: a slot index and the slot's generation.
// A zero generation is the empty id; a destroyed object's id never comes back.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool Empty() const { return generation == 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace tw
