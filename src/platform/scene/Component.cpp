/*
 * Switches a component between live and not live, and ties its routines and event connections to
 * that state. GoLive sets the flag and tells the scene before OnEnable; Deactivate clears it,
 * stops routines and drops connections before OnDisable. StartRoutine keeps the handles of
 * routines still running after their first step, for StopAllRoutines to use.
 */
#include "platform/scene/Component.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tw {

namespace {

// Takes fn by value so that the coroutine frame owns it through the wait; a reference could dangle
// by then.
Routine InvokeAfter(float seconds, std::function<void()> fn) {
    co_await Wait(seconds);
    fn();
}

}  // namespace

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake only the flag is recorded; the owner makes the component live after waking it.
    if (enabled && awoken_ && !live_ && owner_->activeInHierarchy()) {
        GoLive();
    } else if (!enabled && live_) {
        Deactivate();
    }
}

void Component::GoLive() {
    live_ = true;
    scene().NoteLive(*this);
    scene().Relist(*this);
    OnEnable();
}

void Component::Deactivate() {
    // Cleared first, so that SetEnabled(false) called from OnDisable does not deactivate it again.
    live_ = false;
    scene().Relist(*this);
    StopAllRoutines();
    connections_.clear();
    OnDisable();
}

void Component::SleepUpdates() {
    if (!asleep_ && wantsUpdate_) scene().Sleep(*this);
}

void Component::WakeUpdates() {
    if (asleep_) scene().Wake(*this);
}

void Component::Listen(Delegate& event, Delegate::Handler handler) {
    connections_.push_back(event.Connect(std::move(handler)));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Tests the flags and not live_, so Awake can start routines too.
    if (!owner_->activeInHierarchy() || !enabled_) {
        LogWarning("routine not started: '" + owner_->name + "' is inactive");
        return {};
    }
    RoutineScheduler& scheduler = scene().routines();
    // Forget finished routines now and then, so the list stays as long as what runs.
    if (routines_.size() >= pruneAt_) {
        std::erase_if(routines_, [&](RoutineHandle h) { return !scheduler.IsRunning(h); });
        // With 8 handles listed and 6 still running, the next pruning comes at 12.
        pruneAt_ = std::max<std::size_t>(8, routines_.size() * 2);
    }
    const RoutineHandle handle = scheduler.Start(std::move(routine));
    if (scheduler.IsRunning(handle)) routines_.push_back(handle);
    return handle;
}

void Component::StopRoutine(RoutineHandle& handle) {
    scene().routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    // Stopping may run destructors of routine frames; work on a copy.
    const std::vector<RoutineHandle> running = std::move(routines_);
    routines_.clear();
    for (RoutineHandle h : running) scene().routines().Stop(h);
}

bool Component::IsRunning(RoutineHandle handle) const {
    return scene().routines().IsRunning(handle);
}

RoutineHandle Component::Invoke(float seconds, std::function<void()> fn) {
    return StartRoutine(InvokeAfter(seconds, std::move(fn)));
}

}  // namespace tw
