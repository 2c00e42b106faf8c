#pragma once
// The summary printed after a run: money, sales, the share of complete bodies,
// the cars of the parking lot, workers by state and how fast the run went.
#include <iosfwd>

namespace tw {

class SimSession;

class SimReport {
public:
    static void Print(std::ostream& out, SimSession& session, double wallSeconds);
};

}  // namespace tw
