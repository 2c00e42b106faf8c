#pragma once
// The content slide both panel animators share: a jump to the start of the
// slide-in, then in-out-exponential tweens from where the rect is. A new slide
// replaces the rect's running ones.
#include "platform/core/Math.h"

namespace tw {

class UiRect;

namespace panel_slide {

// The start of every slide-in: off to the left of the screen.
constexpr float kOffscreenX = -2500.0f;

void JumpTo(UiRect* rect, Vec2 position);
void Slide(UiRect* rect, Vec2 target, float duration);
void Resize(UiRect* rect, Vec2 size, float duration);

}  // namespace panel_slide
}  // namespace tw
