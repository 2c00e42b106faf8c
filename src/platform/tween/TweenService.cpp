/*
 * Runs timed changes on game objects, keeping the tweens in reusable slots. Add takes a slot and
 * appends it to order_; Advance steps the live tweens in that order, then drops the dead ones and
 * frees their slots. A handle pairs a slot with a generation, which Release raises, so a handle to
 * an earlier tween no longer matches. Killing only clears the live flag and leaves the cleanup to
 * Advance.
 */
#include "platform/tween/TweenService.h"

#include <algorithm>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tw {

TweenHandle TweenService::MoveTo(GameObject& target, Vec3 world, float duration, Ease ease,
                                 TweenOptions options) {
    Transform* transform = &target.transform();  // used only while the target lives
    return To<Vec3>(
        target, [transform] { return transform->Position(); },
        [transform](const Vec3& p) { transform->SetPosition(p); }, world, duration, ease,
        std::move(options));
}

TweenHandle TweenService::MoveLocalTo(GameObject& target, Vec3 local, float duration, Ease ease,
                                      TweenOptions options) {
    Transform* transform = &target.transform();
    return To<Vec3>(
        target, [transform] { return transform->localPosition(); },
        [transform](const Vec3& p) { transform->SetLocalPosition(p); }, local, duration, ease,
        std::move(options));
}

TweenHandle TweenService::Add(GameObject& target, Apply apply, float duration, Ease ease,
                              TweenOptions options) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back().generation = 1;
    }
    Tween& tween = slots_[slot];
    tween.apply = std::move(apply);
    tween.onComplete = std::move(options.onComplete);
    tween.target = target.id();
    tween.ease = ease;
    // Negative durations and delays count as zero; a zero duration completes on the first step
    // that reaches the end of the delay.
    tween.duration = std::max(duration, 0.0f);
    tween.delay = std::max(options.delay, 0.0f);
    tween.elapsed = 0.0f;
    tween.unscaledTime = options.unscaledTime;
    tween.live = true;
    order_.push_back(slot);
    // Counts live tweens only, while order_ also holds killed ones until the cleanup in Advance.
    ++active_;
    return {slot, tween.generation};
}

bool TweenService::IsActive(TweenHandle handle) const {
    if (handle.Empty() || handle.slot >= slots_.size()) return false;
    const Tween& tween = slots_[handle.slot];
    return tween.live && tween.generation == handle.generation;
}

// Killed tweens keep their slot until the end of the next Advance: one may be
// killed from inside its own callback.
void TweenService::Kill(TweenHandle handle) {
    // This check makes a repeated kill harmless, so active_ drops once per tween.
    if (!IsActive(handle)) return;
    slots_[handle.slot].live = false;
    --active_;
}

void TweenService::KillAll(GameObject& target) {
    // Kill leaves order_ untouched, so the loop can go on, and entries already dead are passed
    // over by its check.
    for (std::uint32_t slot : order_) {
        const Tween& tween = slots_[slot];
        if (tween.target == target.id()) Kill({slot, tween.generation});
    }
}

void TweenService::Advance(const FrameTime& time) {
    // Tweens created by callbacks during this loop wait for the next frame.
    const std::size_t count = order_.size();
    // Goes by index because a callback may append to order_ while the loop runs.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = order_[i];
        Tween& tween = slots_[slot];
        if (!tween.live) continue;
        if (!scene_.IsAlive(tween.target)) {
            // A tween whose target is gone ends without its onComplete being called.
            Kill({slot, tween.generation});
            continue;
        }
        const float dt = tween.unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
        // The live flag is read again because apply may have killed the tween, and then onComplete
        // must not run.
        if (Step(tween, dt) && tween.live) Finish(slot);
    }
    // Survivors keep their relative order, so tweens go on being applied in the order they were
    // added.
    std::erase_if(order_, [this](std::uint32_t slot) {
        if (slots_[slot].live) return false;
        Release(slot);
        return true;
    });
}

bool TweenService::Step(Tween& tween, float dt) {
    tween.elapsed += dt;
    const float running = tween.elapsed - tween.delay;
    if (running < 0.0f) return false;
    const bool done = running >= tween.duration;
    // With delay 0.5, duration 2 and elapsed 1.5, running is 1 and the curve is evaluated at 0.5.
    // A zero duration is always done here, so it is never divided by, and the last call passes
    // exactly 1.
    tween.apply(done ? 1.0f : Evaluate(tween.ease, running / tween.duration), done);
    return done;
}

void TweenService::Finish(std::uint32_t slot) {
    Tween& tween = slots_[slot];
    // The callback is moved out and the tween killed before the call, so the callback sees it as
    // inactive and can start a new tween or kill all those of the target. The slot is not reused
    // before the cleanup.
    const std::function<void()> onComplete = std::move(tween.onComplete);
    tween.onComplete = nullptr;
    Kill({slot, tween.generation});
    if (onComplete) onComplete();
}

void TweenService::Release(std::uint32_t slot) {
    Tween& tween = slots_[slot];
    // Clearing both functions frees whatever they captured now, not when the slot is next used.
    tween.apply = nullptr;
    tween.onComplete = nullptr;
    ++tween.generation;
    free_.push_back(slot);
}

}  // namespace tw
