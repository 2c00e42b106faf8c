/*
 * Scrolls by moving the content's rect against the viewport's, in layer units. Drags and wheel
 * steps go through ScrollBy, which limits the move, while SetNormalizedPosition limits the
 * fraction. Both measure the current boxes first and end in MoveContent, so the content's own
 * position is the only record of the scrolling.
 */
#include "platform/ui/UiScrollArea.h"

#include <algorithm>

#include "platform/ui/UiCanvas.h"

namespace tw {

void UiScrollArea::DescribeTo(UiNode& node) { node.scrollArea = this; }

bool UiScrollArea::Measure(Frame& frame) const {
    const UiRect* view = viewport ? viewport.Get() : gameObject().GetComponent<UiRect>();
    if (!content || view == nullptr) return false;
    frame.view = view->CanvasBox();
    frame.content = content->CanvasBox();
    frame.hidden = frame.content.Size() - frame.view.Size();
    return true;
}

Vec2 UiScrollArea::NormalizedPosition() const {
    Frame f;
    if (!Measure(f)) return Vec2(0.0f);
    const Vec2 shown = f.view.min - f.content.min;
    return {f.hidden.x > 0 ? shown.x / f.hidden.x : 0.0f,
            f.hidden.y > 0 ? shown.y / f.hidden.y : 0.0f};
}

void UiScrollArea::SetNormalizedPosition(Vec2 position) {
    Frame f;
    if (!Measure(f)) return;
    // Position 0 lines up the lower left corners and 1 the upper right: with the view's bottom at
    // 0 and 300 hidden, 0.5 puts the content's bottom at -150.
    const Vec2 target = f.view.min - glm::clamp(position, Vec2(0.0f), Vec2(1.0f)) * f.hidden;
    Vec2 delta = target - f.content.min;
    if (f.hidden.x <= 0) delta.x = 0;
    if (f.hidden.y <= 0) delta.y = 0;
    MoveContent(delta);
}

void UiScrollArea::ScrollBy(Vec2 delta) {
    Frame f;
    if (!Measure(f)) return;
    if (!horizontal || f.hidden.x <= 0) delta.x = 0;
    if (!vertical || f.hidden.y <= 0) delta.y = 0;
    // The content keeps covering the viewport: lo moves its far edge to the
    // viewport's far edge, hi its near edge to the near edge.
    const Vec2 lo = f.view.max - f.content.max;
    const Vec2 hi = f.view.min - f.content.min;
    // For a view of 0..100 and content of -50..250, lo is -150 and hi is 50, so a move of 80
    // becomes 50. Content smaller than the view would put lo above hi, which std::clamp does not
    // allow; its delta is already zero and skips this.
    if (delta.x != 0) delta.x = std::clamp(delta.x, lo.x, hi.x);
    if (delta.y != 0) delta.y = std::clamp(delta.y, lo.y, hi.y);
    MoveContent(delta);
}

void UiScrollArea::DragBy(Vec2 screenDelta) {
    const UiRect* own = gameObject().GetComponent<UiRect>();
    if (own == nullptr) return;
    const float scale = canvas().ScaleFactorOf(*own);
    // Screen y runs down and layer y up, hence the sign; at a scale factor of 2, 40 pixels become
    // 20 units.
    ScrollBy(UiDivide(Vec2(screenDelta.x, -screenDelta.y), Vec2(scale)));
}

void UiScrollArea::Wheel(float steps) {
    // Turning the wheel away from the player shows what lies above.
    const float amount = -steps * scrollSensitivity;
    ScrollBy(vertical ? Vec2(0.0f, amount) : Vec2(amount, 0.0f));
}

void UiScrollArea::MoveContent(Vec2 delta) {
    // Callers have checked content through Measure. A zero move is skipped so that it causes no
    // new layout.
    if (delta != Vec2(0.0f)) content->SetPosition(content->Position() + delta);
}

}  // namespace tw
