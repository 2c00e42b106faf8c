#pragma once
// The rectangle of an interface element, laid out against its parent's:
// anchors are fractions of the parent rect, the pivot a fraction of this one,
// `anchoredPosition` places the pivot relative to the anchors' reference point
// and `sizeDelta` is the size beyond the anchors' span (the plain size when
// both anchors coincide). Layer units, y up. Scale applies about the pivot and
// to the children. Geometry changes only through the setters, which tell the
// canvas to lay out again; the object's Transform carries only the hierarchy.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/ui/UiBox.h"
#include "platform/ui/UiComponent.h"

namespace tw {

class UiRect : public UiComponent {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 scale() const { return scale_; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    void SetScale(Vec2 scale);
    // Anchors and pivot at one point of the parent, then the size and position.
    void Place(Vec2 anchor, Vec2 size, Vec2 position = Vec2(0.0f));
    // Anchors at the parent's corners: the rect follows the parent, inset by `inset` on each side.
    void Stretch(float inset = 0.0f);

    // Layout results, brought up to date on demand. Meaningful while the
    // element is active under a layer; otherwise empty boxes.
    UiBox CanvasBox() const;  // layer units, y up
    UiBox ScreenBox() const;  // pixels, y down, as input reports the pointer
    Vec2 Size() const;        // own units, before scale
    // The pivot in layer units; setting it moves anchoredPosition to match.
    Vec2 Position() const;
    void SetPosition(Vec2 position);

protected:
    void DescribeTo(UiNode& node) override;

private:
    friend class UiCanvas;
    void Changed();
    int Node() const;  // index in the canvas's tree, -1 when outside

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0.0f};
    Vec2 sizeDelta_{100.0f};
    Vec2 scale_{1.0f};
    // Its node in the canvas's tree: the layer, the index within it and the
    // layer's stamp when it was collected (an older stamp: not in the tree).
    int nodeLayer_ = 0;
    int nodeIndex_ = 0;
    std::uint64_t nodeStamp_ = 0;
    std::uint64_t notedInRound_ = 0;  // the canvas's layout round it was last noted in
};

}  // namespace tw
