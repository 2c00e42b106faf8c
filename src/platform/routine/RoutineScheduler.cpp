/*
 * Runs routines in reusable slots and resumes them when their waits fall due. Start fills a slot
 * and runs the routine at once; a wait it begins is queued with the slot's index and generation,
 * and ResumeDue later pops that wait and resumes the slot's leaf. Free raises the generation, so
 * handles and queued waits left by an earlier occupant no longer match and are ignored.
 */
#include "platform/routine/RoutineScheduler.h"

namespace tw {

namespace {
// Time sums of a fixed frame step drift by far less than this; a wait that is
// due within it counts as due, so rounding never costs a frame.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine) {
    if (routine.Done()) return {};
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Slot>());
    }
    Slot& slot = *slots_[index];
    slot.root = std::move(routine);
    slot.context = RoutineContext{this, slot.root.handle(), index};
    // Must be set before the first resume: waits and awaited children take the context from this
    // promise.
    slot.root.handle().promise().context = &slot.context;
    slot.live = true;
    slot.stopRequested = false;
    ++live_;
    // Taken before Resume, which frees a routine that ends without suspending; the returned handle
    // then already reads as finished.
    const RoutineHandle handle{index, slot.generation};
    Resume(index);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.Empty() || handle.slot >= slots_.size()) return false;
    const Slot& slot = *slots_[handle.slot];
    return slot.live && slot.generation == handle.generation && !slot.stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Slot& slot = *slots_[handle.slot];
    if (slot.running) {
        // The routine's frame is still executing and cannot be destroyed yet; Resume frees it once
        // control is back.
        slot.stopRequested = true;
    } else {
        Free(handle.slot);
    }
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i]->live) Stop({i, slots_[i]->generation});
    }
}

void RoutineScheduler::Free(std::uint32_t index) {
    Slot& slot = *slots_[index];
    slot.live = false;
    slot.stopRequested = false;
    ++slot.generation;
    // Generation 0 marks an empty handle, so a counter that wraps goes on to 1.
    if (slot.generation == 0) slot.generation = 1;
    // Destroying the root frame destroys the child routines it awaits.
    slot.root = Routine();
    free_.push_back(index);
    --live_;
}

void RoutineScheduler::Resume(std::uint32_t index) {
    // Slots are held by pointer, so this reference stays good when the routine starts others and
    // slots_ grows.
    Slot& slot = *slots_[index];
    slot.running = true;
    slot.context.leaf.resume();
    slot.running = false;
    if (slot.stopRequested || slot.root.Done()) Free(index);
}

void RoutineScheduler::ScheduleWait(RoutineContext& context, double seconds, bool unscaled) {
    const double now = unscaled ? time_.unscaledTime : time_.time;
    const Slot& slot = *slots_[context.slot];
    (unscaled ? unscaled_ : scaled_)
        .Push({now + seconds, sequence_++, context.slot, slot.generation, time_.frameCount},
              seconds);
}

// A wait never ends in the frame it began; a stopped routine's wait is dropped.
void RoutineScheduler::ResumeDueIn(WaitQueue& waits, double now) {
    for (const WaitQueue::Wait* top = waits.Top();
         top != nullptr && top->at <= now + kTimeTolerance; top = waits.Top()) {
        // A wait of 0 seconds begun at time 2.0 is due at 2.0 straight away; without this test a
        // routine looping on NextFrame would keep this loop going for ever.
        if (top->frame == time_.frameCount) {
            waits.SetTopAside();
            continue;
        }
        const WaitQueue::Wait due = waits.Pop();
        const Slot& slot = *slots_[due.slot];
        if (slot.live && slot.generation == due.generation) Resume(due.slot);
    }
    waits.RestoreAside();
}

void RoutineScheduler::ResumeDue() {
    ResumeDueIn(scaled_, time_.time);
    ResumeDueIn(unscaled_, time_.unscaledTime);
}

}  // namespace tw
