/*
 * Places the content at the off-screen x before sliding it in, so an opening starts there wherever
 * an earlier slide left it.
 */
#include "ui/UI_Panel_SmallScreen_Animator.h"

#include "ui/PanelSlide.h"

namespace tw {

void UI_Panel_SmallScreen_Animator::MoveContentOnEnable() {
    panel_slide::JumpTo(content.Get(), Vec2(panel_slide::kOffscreenX, contentPosYOnStart));
    panel_slide::Slide(content.Get(), contentTargetIn, contentMoveDuration);
}

void UI_Panel_SmallScreen_Animator::MoveContentOnDisable() {
    panel_slide::Slide(content.Get(), contentTargetOut, contentMoveDuration);
}

}  // namespace tw
