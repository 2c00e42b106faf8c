#pragma once
// Stand-in until the tutorial lands: the three tutorials' steps, which the save
// cycle, the floor and the window manager read and advance. Start tutorial:
// -1 not started, 0..25 running, -2 finished. Office and prestige tutorials:
// -1 not started, 0 running, 1 done.
#include "platform/scene/Component.h"

namespace tw {

class UI_Panel_Tutorial : public Component {
public:
    static UI_Panel_Tutorial* Instance() { return instance_; }

    int tutorialStep_start = -1;
    int tutorialStep_office = -1;
    int tutorialStep_prestige = -1;

    void IncrementTutorialStep_start() { ++tutorialStep_start; }
    void HideOfficeDialogue() { tutorialStep_office = 1; }
    void HidePrestigeDialogue() { tutorialStep_prestige = 1; }

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    inline static UI_Panel_Tutorial* instance_ = nullptr;
};

}  // namespace tw
