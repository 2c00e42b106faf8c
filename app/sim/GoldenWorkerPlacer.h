#pragma once
// Where greedy puts its golden workers: at the producer the statistics panel
// shows slowest (the longest work time per line of its card: every body
// waits for a part there), through the golden workers' drop-downs. A golden
// worker works only at its producer, so one at a fast producer adds parts
// nobody else can use.
#include <string>

namespace tw {

class PlayerFinger;
class SimSession;

class GoldenWorkerPlacer {
public:
    GoldenWorkerPlacer(SimSession& session, PlayerFinger& finger)
        : session_(session), finger_(finger) {}

    // Moves one golden worker that stands elsewhere; false when none does (or
    // the panels could not be used: nothing changes then).
    bool Place();

private:
    // The slowest producer as the statistics panel shows it, or -1.
    int Slowest();

    SimSession& session_;
    PlayerFinger& finger_;
};

}  // namespace tw
