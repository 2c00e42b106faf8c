/*
 * Starts the paired moves of a panel's content and top bar: opening first jumps both to a fixed
 * pose, closing sends them to the out targets.
 */
#include "ui/UI_Panel_Fullscreen_Animator.h"

#include "ui/PanelSlide.h"

namespace tw {

void UI_Panel_Fullscreen_Animator::MoveContentOnEnable() {
    panel_slide::JumpTo(content.Get(), Vec2(panel_slide::kOffscreenX, contentPosYOnStart));
    // This pose equals the default out values, but it is written separately: changing
    // topPanelPosYOut or topPanelHeightOut does not change where the opening starts.
    panel_slide::JumpTo(toppanel.Get(), Vec2(0.0f, -88.0f));
    if (UiRect* bar = toppanel.Get()) bar->SetSizeDelta(Vec2(kTopPanelWidth, 144.0f));
    panel_slide::Slide(content.Get(), contentTargetIn, contentMoveDuration);
    panel_slide::Resize(toppanel.Get(), Vec2(kTopPanelWidth, topPanelHeightIn),
                        topPanelMoveDuration);
    panel_slide::Slide(toppanel.Get(), Vec2(0.0f, topPanelPosYIn), topPanelMoveDuration);
}

void UI_Panel_Fullscreen_Animator::MoveContentOnDisable() {
    panel_slide::Slide(content.Get(), contentTargetOut, contentMoveDuration);
    panel_slide::Resize(toppanel.Get(), Vec2(kTopPanelWidth, topPanelHeightOut),
                        topPanelMoveDuration);
    panel_slide::Slide(toppanel.Get(), Vec2(0.0f, topPanelPosYOut), topPanelMoveDuration);
}

}  // namespace tw
