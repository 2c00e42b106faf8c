#pragma once
// Three dots hopping while a rewarded video loads: every 0.3 s a dot goes up
// (to 43) or down (to 7.3) over 0.4 s, dot 0 up, dot 1 up, dot 2 up with dot
// 0 down, dot 1 down, dot 2 down, again every 1.5 s. Starts by itself, and
// again whenever it is shown after being hidden (hiding stops it); when
// stopped the dots stay where they are.
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiRect.h"

namespace tw {

class UI_LoadingAnimDots : public Component {
public:
    static constexpr float kStep = 0.3f;
    static constexpr float kUp = 43.0f;
    static constexpr float kDown = 7.3f;
    static constexpr float kMove = 0.4f;

    Ref<UiRect> rect_dot_0, rect_dot_1, rect_dot_2;

    void StartAnim();
    void StopAnim();
    bool running() const { return IsRunning(routine_); }

    void Start() override {
        StartAnim();
        begun_ = true;
    }
    void OnEnable() override {
        if (begun_) StartAnim();
    }

private:
    Routine DotsAnim();
    static void Move(const Ref<UiRect>& dot, float y);

    RoutineHandle routine_;
    bool begun_ = false;
};

}  // namespace tw
