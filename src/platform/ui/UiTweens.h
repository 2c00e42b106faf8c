#pragma once
// Tweens of interface rectangles: anchored position, size and height. Each
// starts from the rect's value when the tween is created and dies with it.
#include "platform/core/Math.h"
#include "platform/tween/TweenService.h"

namespace tw {

class UiRect;

TweenHandle TweenAnchoredPosition(UiRect& rect, Vec2 to, float duration, Ease ease = Ease::Default,
                                  TweenOptions options = {});
// Moves the pivot to a point in layer units (fly-to-counter effects).
TweenHandle TweenLayerPosition(UiRect& rect, Vec2 to, float duration, Ease ease = Ease::Default,
                               TweenOptions options = {});
TweenHandle TweenSize(UiRect& rect, Vec2 to, float duration, Ease ease = Ease::Default,
                      TweenOptions options = {});
TweenHandle TweenHeight(UiRect& rect, float to, float duration, Ease ease = Ease::Default,
                        TweenOptions options = {});

}  // namespace tw
