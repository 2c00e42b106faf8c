#include "ui/ButtonBlock.h"

#include "platform/ui/UiButton.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {

namespace {

int StartStep() {
    const UI_Panel_Tutorial* tutorial = UI_Panel_Tutorial::Instance();
    return tutorial != nullptr ? tutorial->tutorialStep_start : UI_Panel_Tutorial::kFinished;
}

}  // namespace

void ButtonBlock::Awake() { button = gameObject().GetComponent<UiButton>(); }

void ButtonBlock::OnEnable() {
    Listen(UI_Panel_Tutorial::tutorialStart_event, [this] { Follow(StartStep()); });
    // Only a running tutorial locks: a game loaded past it leaves the button alone.
    if (StartStep() >= 0) Follow(StartStep());
}

void ButtonBlock::Follow(int step) {
    actualTutStep = step;
    if (UiButton* b = button.Get())
        b->interactable = step == UI_Panel_Tutorial::kFinished || step == whenActive_Tut_start;
}

}  // namespace tw
