#pragma once
// The scene's tweening service: moves a value from where it is to a target
// over a duration along a named easing.
//
// - The start value is read when the tween is created, not when it first moves.
// - Tweens advance in the tween phase of a frame, in creation order, so of two
//   tweens on one value the younger writes last. A tween created before that
//   phase moves in the same frame.
// - Every tween belongs to a target object and is dropped, without touching
//   anything, once that object is destroyed. An inactive target keeps moving.
// - The end value is written exactly at completion, then the on-complete call
//   runs once. A killed tween never completes.
#include <cstdint>
#include <deque>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/core/FrameTime.h"
#include "platform/core/Math.h"
#include "platform/scene/ObjectId.h"
#include "platform/tween/Ease.h"

namespace tw {

class GameObject;
class Scene;

struct TweenHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool Empty() const { return generation == 0; }
    friend bool operator==(TweenHandle, TweenHandle) = default;
};

struct TweenOptions {
    float delay = 0.0f;         // seconds before it starts moving
    bool unscaledTime = false;  // runs on unscaled time, ignoring the time scale
    std::function<void()> onComplete;
};

class TweenService {
public:
    explicit TweenService(Scene& scene) : scene_(scene) {}
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    template <class T>
    TweenHandle To(GameObject& target, std::function<T()> get, std::function<void(const T&)> set,
                   T endValue, float duration, Ease ease = Ease::Default,
                   TweenOptions options = {});

    // World position, and position relative to the parent.
    TweenHandle MoveTo(GameObject& target, Vec3 world, float duration, Ease ease = Ease::Default,
                       TweenOptions options = {});
    TweenHandle MoveLocalTo(GameObject& target, Vec3 local, float duration,
                            Ease ease = Ease::Default, TweenOptions options = {});

    // Stops a tween where it is; its on-complete call never runs.
    void Kill(TweenHandle handle);
    void KillAll(GameObject& target);
    bool IsActive(TweenHandle handle) const;
    std::size_t ActiveCount() const { return active_; }

    // The tween phase of a frame.
    void Advance(const FrameTime& time);

private:
    // Writes the value at eased progress k, or the exact end value when done.
    using Apply = std::function<void(float k, bool done)>;
    struct Tween {
        Apply apply;
        std::function<void()> onComplete;
        ObjectId target;
        Ease ease = Ease::Default;
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        bool unscaledTime = false;
        bool live = false;
        std::uint32_t generation = 0;
    };

    TweenHandle Add(GameObject& target, Apply apply, float duration, Ease ease,
                    TweenOptions options);
    // Moves one tween by dt; true when it has completed.
    bool Step(Tween& tween, float dt);
    void Finish(std::uint32_t slot);
    void Release(std::uint32_t slot);

    Scene& scene_;
    std::deque<Tween> slots_;  // a deque: callbacks may add tweens while one runs
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> order_;  // live slots in creation order
    std::size_t active_ = 0;
};

template <class T>
TweenHandle TweenService::To(GameObject& target, std::function<T()> get,
                             std::function<void(const T&)> set, T endValue, float duration,
                             Ease ease, TweenOptions options) {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>,
                  "tweens move a float, a Vec2 or a Vec3");
    const T start = get();
    Apply apply = [start, endValue, set = std::move(set)](float k, bool done) {
        set(done ? endValue : start + (endValue - start) * k);
    };
    return Add(target, std::move(apply), duration, ease, std::move(options));
}

}  // namespace tw
