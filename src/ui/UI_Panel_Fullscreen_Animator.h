#pragma once
// Slides a full-screen panel's content in from the left while its top bar
// grows down from the top edge, and back when the panel closes.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiRect.h"

namespace tw {

class UI_Panel_Fullscreen_Animator : public Component {
public:
    static constexpr float kTopPanelWidth = 1465.0f;

    Ref<UiRect> content;
    Ref<UiRect> toppanel;
    float contentMoveDuration = 0.4f;
    float backgroundMoveDuration = 0.2f;  // not used by the slide
    float topPanelMoveDuration = 0.4f;
    float contentPosYOnStart = 0.0f;
    Vec2 contentTargetIn{0.0f, -1200.0f};
    Vec2 contentTargetOut{-2500.0f, -1200.0f};
    float topPanelPosYIn = -253.7f;
    float topPanelPosYOut = -88.0f;
    float topPanelHeightIn = 476.2f;
    float topPanelHeightOut = 144.0f;

    void MoveContentOnEnable();
    void MoveContentOnDisable();
};

}  // namespace tw
