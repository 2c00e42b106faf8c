/*
 * Places, moves and sizes a panel's rect, directly or by tweens; a null rect is ignored.
 */
#include "ui/PanelSlide.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"

namespace tw::panel_slide {

void JumpTo(UiRect* rect, Vec2 position) {
    if (rect == nullptr) return;
    // Running tweens go first, since one left alive would overwrite the new position at its next
    // step. Start a Slide after the jump, not before.
    rect->scene().tweens().KillAll(rect->gameObject());
    rect->SetAnchoredPosition(position);
}

void Slide(UiRect* rect, Vec2 target, float duration) {
    if (rect != nullptr) TweenAnchoredPosition(*rect, target, duration, Ease::InOutExpo);
}

void Resize(UiRect* rect, Vec2 size, float duration) {
    if (rect != nullptr) TweenSize(*rect, size, duration, Ease::InOutExpo);
}

}  // namespace tw::panel_slide
