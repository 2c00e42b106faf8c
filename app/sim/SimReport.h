#pragma once
// The summary printed after a run: money and gems, prestige level and
// multiplier, golden workers, quests claimed, sales, the share of complete
// bodies, the cars of the parking lot, workers by state, the timed boosts with
// their time left, booster and elite levels, the offline income of each return
// the state hash (equal only for the same game) and how fast the run went.
#include <iosfwd>

namespace tw {

class SimSession;

class SimReport {
public:
    static void Print(std::ostream& out, SimSession& session, double wallSeconds);
};

}  // namespace tw
