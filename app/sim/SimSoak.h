#pragma once
// Watches a running game for faults that only show over hours: every game
// minute it checks that no balance is negative or non-finite, that no worker
// has stayed in one state past that state's timeout, that every queue holds
// live workers only, each in one queue at most, and no more than the factory
// has, that the bodies in the hall stay bounded, and that the save record
// loads back to an equal record. The first broken invariant is kept with its
// game time; later checks stop.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "factory/CurrentState.h"

namespace tw {

class Scene;

class SimSoak {
public:
    static constexpr double kCheckInterval = 60.0;  // game seconds
    // 36 lines, each with at most one body per producer and one waiting
    // before the first press and one at the seller.
    static constexpr std::size_t kMaxBodies = 36 * 11;

    // Runs the checks when a game minute has passed since the last ones;
    // `gameSeconds` counts the game played, across restarts.
    void Watch(Scene& scene, double gameSeconds);
    const std::optional<std::string>& failure() const { return failure_; }
    std::int64_t checks() const { return checks_; }
    // The longest any worker stayed in one state, for the report.
    double longestStay() const { return longestStay_; }

    // The longest a worker may stay in a state and still be moving on.
    static double TimeoutOf(CurrentState state);

private:
    struct Stay {
        CurrentState state;
        double since;
    };
    void Check(Scene& scene);
    void CheckBalances();
    void CheckWorkers(Scene& scene, double now);
    void CheckQueues(Scene& scene);
    void CheckBodies(Scene& scene);
    void CheckSave();
    void Fail(const std::string& what);

    double lastCheck_ = 0.0;
    double now_ = 0.0;
    std::int64_t checks_ = 0;
    double longestStay_ = 0.0;
    std::map<std::uint64_t, Stay> stays_;  // by object id
    std::optional<std::string> failure_;
};

}  // namespace tw
