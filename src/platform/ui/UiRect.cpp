/*
 * Holds an element's geometry and reports each change to the canvas, which lays out later, when a
 * result is asked for. The result getters look up the element's node; outside the tree the boxes
 * are empty, and size and position fall back to the stored sizeDelta and anchoredPosition.
 */
#include "platform/ui/UiRect.h"

#include "platform/ui/UiCanvas.h"

namespace tw {

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}

void UiRect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Changed();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    Changed();
}

void UiRect::SetSizeDelta(Vec2 size) {
    sizeDelta_ = size;
    Changed();
}

void UiRect::SetScale(Vec2 scale) {
    scale_ = scale;
    Changed();
}

void UiRect::Place(Vec2 anchor, Vec2 size, Vec2 position) {
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    sizeDelta_ = size;
    anchoredPosition_ = position;
    Changed();
}

void UiRect::Stretch(float inset) {
    anchorMin_ = Vec2(0.0f);
    anchorMax_ = Vec2(1.0f);
    pivot_ = Vec2(0.5f);
    // The anchors span the whole parent, so the delta is negative: an inset of 10 gives -20 on
    // each axis, which the centred pivot splits into 10 a side.
    sizeDelta_ = Vec2(-2.0f * inset);
    anchoredPosition_ = Vec2(0.0f);
    Changed();
}

void UiRect::DescribeTo(UiNode& node) { node.rect = this; }

void UiRect::Changed() { canvas().NoteRectChanged(*this); }

int UiRect::Node() const { return canvas().NodeIndexOf(*this); }

UiBox UiRect::CanvasBox() const {
    const int n = Node();
    return n < 0 ? UiBox{} : canvas().Nodes()[n].canvasBox;
}

UiBox UiRect::ScreenBox() const {
    const int n = Node();
    return n < 0 ? UiBox{} : canvas().Nodes()[n].screenBox;
}

Vec2 UiRect::Size() const {
    const int n = Node();
    return n < 0 ? sizeDelta_ : canvas().Nodes()[n].size;
}

Vec2 UiRect::Position() const {
    const int n = Node();
    return n < 0 ? anchoredPosition_ : canvas().Nodes()[n].worldPivot;
}

void UiRect::SetPosition(Vec2 position) {
    const int n = Node();
    if (n < 0) {
        SetAnchoredPosition(position);
        return;
    }
    const std::vector<UiNode>& nodes = canvas().Nodes();
    const UiNode& node = nodes[n];
    const Vec2 parentScale = node.parent < 0 ? Vec2(1.0f) : nodes[node.parent].worldScale;
    // The pivot is in layer units but the stored offset is in the parent's: under a parent scaled
    // by 2, moving the pivot by 30 adds 15.
    SetAnchoredPosition(anchoredPosition_ + UiDivide(position - node.worldPivot, parentScale));
}

}  // namespace tw
