/*
 * Lays out milestone times as padded text columns. Runs goes through the milestones by index,
 * gathers the times of the runs that reached one, sorts them and takes the percentiles from that
 * list.
 */
#include "MilestoneTable.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// Text that fills its column still gets one space, so neighbouring columns do not run together.
std::string Pad(const std::string& text, std::size_t width) {
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

}  // namespace

std::string MilestoneTable::Time(double seconds) {
    if (seconds < 0.0) return "never";
    // Rounding comes before the split into parts: 59.6 s becomes 60 and shows as 0:01:00, not
    // 0:00:60.
    const long whole = std::lround(seconds);
    const long h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
    return std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m) + ":" +
           (s < 10 ? "0" : "") + std::to_string(s);
}

double MilestoneTable::Percentile(const std::vector<double>& sorted, int percent) {
    const auto n = static_cast<long>(sorted.size());
    // Adding 99 rounds up: for 5 values, 50% gives (250 + 99) / 100 = rank 3 and 90% gives rank 5.
    // The max keeps 0% at rank 1.
    const long rank = std::max(1L, (percent * n + 99) / 100);
    return sorted[static_cast<std::size_t>(rank - 1)];
}

std::string MilestoneTable::Single(const Run& run) {
    std::string out = "milestone            game time\n";
    for (const SimRecorder::Milestone& m : run) out += Pad(m.name, 21) + Time(m.seconds) + "\n";
    return out;
}

std::string MilestoneTable::Runs(const std::vector<Run>& runs) {
    std::string out = "milestone            median    10th %    90th %    reached\n";
    if (runs.empty()) return out;
    for (std::size_t i = 0; i < runs.front().size(); ++i) {
        std::vector<double> reached;
        for (const Run& run : runs)
            if (run[i].seconds >= 0.0) reached.push_back(run[i].seconds);
        std::sort(reached.begin(), reached.end());
        out += Pad(runs.front()[i].name, 21);
        // The order must match the headings: median, 10th, 90th.
        for (int percent : {50, 10, 90})
            out += Pad(reached.empty() ? "never" : Time(Percentile(reached, percent)), 10);
        out += std::to_string(reached.size()) + " of " + std::to_string(runs.size()) + "\n";
    }
    return out;
}

}  // namespace tw
