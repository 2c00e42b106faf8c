#pragma once
// Timed routines as C++20 coroutines.
//
//   Routine F_Producer::Produce(int k) { ...; co_await Wait(0.1f); ... }
//   StartRoutine(Produce(k));
//
// A Routine is created suspended; StartRoutine runs it at once up to its first
// co_await, then the scheduler resumes it in the routine phase of a frame.
// `co_await Other()` runs a child routine to its end inside the same routine
// (stopping the parent stops the child). A routine is owned by the component
// that started it and never outlives it.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace tw {

class RoutineScheduler;

// Shared by a routine and the child routines it awaits.
struct RoutineContext {
    RoutineScheduler* scheduler = nullptr;
    std::coroutine_handle<> leaf;  // the innermost suspended frame, resumed next
    std::uint32_t slot = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineContext* context = nullptr;
        std::coroutine_handle<> continuation;  // the awaiting parent, if any

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Identifies a started routine; reads as finished once it ended or stopped.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool Empty() const { return generation == 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Resumes on the first frame at which at least `seconds` of scaled time have
// passed since the wait began (never in the frame it began).
struct WaitAwaiter {
    double seconds;
    bool unscaled;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(float seconds) { return {seconds, false}; }
inline WaitAwaiter WaitUnscaled(float seconds) { return {seconds, true}; }
// Resumes in the next frame.
inline WaitAwaiter NextFrame() { return {0.0, false}; }

}  // namespace tw
