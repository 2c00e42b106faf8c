/*
 * Paces three dots with one endless routine, which only starts the tweens and waits between them.
 */
#include "ui/UI_LoadingAnimDots.h"

#include "platform/ui/UiTweens.h"

namespace tw {

// The check keeps a repeated call from running two loops on the same dots.
void UI_LoadingAnimDots::StartAnim() {
    if (!IsRunning(routine_)) routine_ = StartRoutine(DotsAnim());
}

void UI_LoadingAnimDots::StopAnim() { StopRoutine(routine_); }

void UI_LoadingAnimDots::Move(const Ref<UiRect>& dot, float y) {
    if (UiRect* rect = dot.Get()) {
        TweenAnchoredPosition(*rect, Vec2(rect->anchoredPosition().x, y), kMove);
    }
}

// Moves of neighbouring dots overlap, but each dot has two steps, 0.6 s, between rising and
// falling, longer than its 0.4 s move.
Routine UI_LoadingAnimDots::DotsAnim() {
    while (true) {
        Move(rect_dot_0, kUp);
        co_await Wait(kStep);
        Move(rect_dot_1, kUp);
        co_await Wait(kStep);
        Move(rect_dot_2, kUp);
        Move(rect_dot_0, kDown);
        co_await Wait(kStep);
        Move(rect_dot_1, kDown);
        co_await Wait(kStep);
        Move(rect_dot_2, kDown);
        co_await Wait(kStep);
    }
}

}  // namespace tw
