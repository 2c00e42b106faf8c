#pragma once
// A scrolled list: `content` moves inside `viewport` (this element's own rect
// when unset) along the enabled axes and always covers the viewport; an axis
// on which the content is not larger than the viewport does not scroll. The
// viewport normally carries a UiMask. Normalized position: 0 shows the
// content's bottom (left) edge, 1 its top (right) edge.
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiComponent.h"
#include "platform/ui/UiRect.h"

namespace tw {

class UiScrollArea : public UiComponent {
public:
    Ref<UiRect> content;
    Ref<UiRect> viewport;
    bool vertical = true;
    bool horizontal = false;
    float scrollSensitivity = 40.0f;  // layer units per wheel step

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // Moves the content by `delta` layer units (y up), within the limits.
    void ScrollBy(Vec2 delta);
    // A pointer drag of `screenDelta` pixels (y down).
    void DragBy(Vec2 screenDelta);
    void Wheel(float steps);

protected:
    void DescribeTo(UiNode& node) override;

private:
    struct Frame {
        UiBox view;
        UiBox content;
        Vec2 hidden;  // how much larger the content is, per axis
    };
    bool Measure(Frame& frame) const;
    void MoveContent(Vec2 delta);
};

}  // namespace tw
