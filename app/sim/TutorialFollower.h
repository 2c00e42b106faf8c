#pragma once
// How an automatic player goes through a tutorial: while the tutorial's
// dialogue shows, the turn is the tutorial's. The player presses what a hand
// points at once it can be pressed (waiting for the money otherwise), taps
// the building under a marker (again a few seconds later if nothing opened:
// some steps only ask to watch), cleans the dirty solar cells it sees when the
// marker is over the roof, and presses the dialogue's button when it shows.
// It reads only what the screen shows (TutorialPointers), never the step.
#include <cstdint>
#include <optional>
#include <string>

#include "ui/TutorialPointers.h"

namespace tw {

class CellCleaner;
class PlayerFinger;
class SimSession;

class TutorialFollower {
public:
    TutorialFollower(SimSession& session, PlayerFinger& finger, CellCleaner& cleaner)
        : session_(session), finger_(finger), cleaner_(cleaner) {}

    // Plays one turn of the tutorial shown; false when none is shown.
    bool Turn();

private:
    bool DialogueShown() const;
    bool Follow(const std::string& marker);

    SimSession& session_;
    PlayerFinger& finger_;
    CellCleaner& cleaner_;
    std::optional<TutorialPointers> pointers_;  // of the scene built `builds_`th
    int builds_ = 0;
    std::int64_t nextTap_ = 0;
};

}  // namespace tw
