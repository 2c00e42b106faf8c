/*
 * Starts tweens on the tween service of the rect's scene, giving it a getter, a setter and a
 * target for one property of the rect.
 */
#include "platform/ui/UiTweens.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"

namespace tw {

namespace {

TweenService& TweensOf(UiRect& rect) { return rect.scene().tweens(); }

}  // namespace

TweenHandle TweenAnchoredPosition(UiRect& rect, Vec2 to, float duration, Ease ease,
                                  TweenOptions options) {
    // Both lambdas hold the rect by reference, so the tween must not outlive it; the game object
    // passed first ties the tween to the rect's lifetime.
    return TweensOf(rect).To<Vec2>(
        rect.gameObject(), [&rect] { return rect.anchoredPosition(); },
        [&rect](const Vec2& v) { rect.SetAnchoredPosition(v); }, to, duration, ease,
        std::move(options));
}

TweenHandle TweenLayerPosition(UiRect& rect, Vec2 to, float duration, Ease ease,
                               TweenOptions options) {
    return TweensOf(rect).To<Vec2>(
        rect.gameObject(), [&rect] { return rect.Position(); },
        [&rect](const Vec2& v) { rect.SetPosition(v); }, to, duration, ease, std::move(options));
}

TweenHandle TweenSize(UiRect& rect, Vec2 to, float duration, Ease ease, TweenOptions options) {
    return TweensOf(rect).To<Vec2>(
        rect.gameObject(), [&rect] { return rect.sizeDelta(); },
        [&rect](const Vec2& v) { rect.SetSizeDelta(v); }, to, duration, ease, std::move(options));
}

TweenHandle TweenHeight(UiRect& rect, float to, float duration, Ease ease, TweenOptions options) {
    // Only y is animated. The width is read again at each write, not captured at the start, so a
    // width changed while the tween runs is kept.
    return TweensOf(rect).To<float>(
        rect.gameObject(), [&rect] { return rect.sizeDelta().y; },
        [&rect](const float& h) { rect.SetSizeDelta(Vec2(rect.sizeDelta().x, h)); }, to, duration,
        ease, std::move(options));
}

}  // namespace tw
