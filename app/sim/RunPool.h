#pragma once
// Plays K runs side by side in J child processes (the game's instances and
// services are per process, so runs cannot share one). Each child plays one
// run and sends its milestones back through a pipe; the results come back in
// run order whatever the job count, so one job and four give the same table.
#include <functional>
#include <vector>

#include "MilestoneTable.h"

namespace tw {

class RunPool {
public:
    using Play = std::function<MilestoneTable::Run(int run)>;

    // `done(finished)` is called in the parent after each run ends. Throws
    // std::runtime_error when a run fails (its child exits with an error).
    static std::vector<MilestoneTable::Run> PlayAll(int runs, int jobs, const Play& play,
                                                    const std::function<void(int)>& done);
};

}  // namespace tw
