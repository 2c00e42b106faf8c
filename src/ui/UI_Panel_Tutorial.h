#pragma once
// Stand-in until the tutorial lands: only the start tutorial's step, which the
// save cycle reads and advances. -1 not started, 0..25 running, -2 finished.
#include "platform/scene/Component.h"

namespace tw {

class UI_Panel_Tutorial : public Component {
public:
    static UI_Panel_Tutorial* Instance() { return instance_; }

    int tutorialStep_start = -1;

    void IncrementTutorialStep_start() { ++tutorialStep_start; }

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    inline static UI_Panel_Tutorial* instance_ = nullptr;
};

}  // namespace tw
