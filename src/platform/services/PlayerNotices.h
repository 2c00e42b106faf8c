#pragma once
// Messages the player must read about their progress: a damaged save kept
// aside (and where), a record that could not be read, a save that failed.
// Whoever finds the problem adds a notice; the interface shows the oldest one
// until the player has had time to read it. Each text is kept once while it
// waits. Every notice is logged as a warning too.
#include <deque>
#include <optional>
#include <string>

#include "platform/services/PlayerNotice.h"

namespace tw {

class SaveStore;

class PlayerNotices {
public:
    void Add(const PlayerNotice& notice);
    // Moves the notices the store has left into this list.
    void CollectFrom(SaveStore* store);
    // The oldest notice not yet shown, or nothing.
    const PlayerNotice* Front() const { return pending_.empty() ? nullptr : &pending_.front(); }
    std::optional<PlayerNotice> Take();
    std::size_t Pending() const { return pending_.size(); }

private:
    std::deque<PlayerNotice> pending_;
};

}  // namespace tw
