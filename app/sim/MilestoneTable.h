#pragma once
// The milestone table printed after a run: the game time of each milestone,
// or, for several runs, each milestone's median and 10th and 90th percentile
// (nearest rank, over the runs that reached it) and how many reached it.
#include <string>
#include <vector>

#include "SimRecorder.h"

namespace tw {

class MilestoneTable {
public:
    using Run = std::vector<SimRecorder::Milestone>;

    static std::string Single(const Run& run);
    // Every run lists the same milestones in the same order.
    static std::string Runs(const std::vector<Run>& runs);
    // 0:07:05 for 425 s, "never" for a milestone not reached.
    static std::string Time(double seconds);
    // Nearest-rank percentile of sorted values (not empty).
    static double Percentile(const std::vector<double>& sorted, int percent);
};

}  // namespace tw
