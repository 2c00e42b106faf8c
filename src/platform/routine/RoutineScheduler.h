#pragma once
// Owns every running routine and resumes them in the routine phase of a frame.
// Waiting costs nothing per frame: waits sit in a queue ordered by due time
// (then by the order they began, so resumption order is deterministic), and a
// frame looks only at its top. Stopping a routine that is running right now
// (itself, or its caller) is deferred to its next suspension.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/FrameTime.h"
#include "platform/routine/Routine.h"
#include "platform/routine/WaitQueue.h"

namespace tw {

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first suspension and keeps it.
    RoutineHandle Start(Routine routine);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    // Resumes every routine whose wait is due (the routine phase).
    void ResumeDue();
    void StopAll();
    std::size_t Count() const { return live_; }

    void ScheduleWait(RoutineContext& context, double seconds, bool unscaled);

private:
    struct Slot {
        Routine root;
        RoutineContext context;
        std::uint32_t generation = 1;
        bool live = false;
        bool running = false;
        bool stopRequested = false;
    };
    void Resume(std::uint32_t slot);
    void Free(std::uint32_t slot);
    void ResumeDueIn(WaitQueue& waits, double now);

    const FrameTime& time_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<std::uint32_t> free_;
    WaitQueue scaled_;
    WaitQueue unscaled_;
    std::uint64_t sequence_ = 0;
    std::size_t live_ = 0;
};

}  // namespace tw
