#pragma once
// Slides a small panel's content in from the left when the window manager
// opens the panel and out to the left when it closes it.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiRect.h"

namespace tw {

class UI_Panel_SmallScreen_Animator : public Component {
public:
    Ref<UiRect> content;
    float contentMoveDuration = 0.4f;
    float backgroundMoveDuration = 0.2f;  // not used by the slide
    float contentPosYOnStart = 0.0f;
    Vec2 contentTargetIn{0.0f, -1200.0f};
    Vec2 contentTargetOut{-2500.0f, -1200.0f};

    void MoveContentOnEnable();
    void MoveContentOnDisable();
};

}  // namespace tw
