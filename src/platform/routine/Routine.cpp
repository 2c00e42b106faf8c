/*
 * Passes control between nested coroutines and the scheduler. Awaiting a child gives it the
 * parent's context and jumps straight into it; its end jumps back to the parent, and a wait queues
 * the slot they share. Each of these moves updates the context's leaf, the handle the scheduler
 * resumes.
 */
#include "platform/routine/Routine.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/routine/RoutineScheduler.h"

namespace tw {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        p.context->leaf = p.continuation;
        return p.continuation;
    }
    // A root has no parent, so control returns to whoever resumed the chain; the frame stays
    // suspended at its end, where Done can see it.
    return std::noop_coroutine();
}

// An exception is not passed on to an awaiting parent: it is logged, then the program ends.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        LogError("routine ended by an exception of no standard type");
    }
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.context = parent.promise().context;
    child.continuation = parent;
    child.context->leaf = handle_;
    return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    RoutineContext* context = h.promise().context;
    context->leaf = h;
    context->scheduler->ScheduleWait(*context, seconds, unscaled);
}

}  // namespace tw
