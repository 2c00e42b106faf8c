/*
 * Turns the scene's interface into a flat, ordered list of draw items. Build adds the world
 * labels, then walks the canvas nodes in order, so the order of items_ is the painting order.
 * Scroll bars wait on the openScrolls_ stack until the walk leaves their subtree. DropCovered runs
 * last, since it needs the complete list, and shifts the run ends worldEnd_ and backdropEnd_ to
 * match what it removes.
 */
#include "UiDrawPlan.h"

#include <algorithm>
#include <iterator>

#include "platform/input/InputState.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSwitch.h"

namespace tw {

namespace {

// Below this opacity nothing shows.
constexpr float kInvisible = 0.004f;

// Written as a negation so that a box with a NaN edge counts as empty too.
bool IsEmpty(const UiBox& box) { return !(box.min.x < box.max.x && box.min.y < box.max.y); }

// A node counts as under itself, so a scroll area's bar stays open while its own node is handled.
bool IsUnder(const std::vector<UiNode>& nodes, int node, int ancestor) {
    for (int n = node; n >= 0; n = nodes[n].parent) {
        if (n == ancestor) return true;
    }
    return false;
}

// Layers are drawn by sort order: the backdrop's come first.
bool IsBackdrop(const UiNode& layerRoot) {
    // A layer without a scaler is never backdrop, whatever its place in the order.
    const UiScaler* scaler = layerRoot.object->GetComponent<UiScaler>();
    return scaler != nullptr && scaler->sortOrder() < 0;
}

// A control the player cannot use looks it; a slider that cannot be dragged
// is a progress bar and looks as bright as ever.
bool IsDisabled(const std::vector<UiNode>& nodes, const UiNode& node) {
    // A graphic that opts out of dimming keeps its look even inside a disabled control.
    if (node.selectableNode < 0 || (node.graphic != nullptr && !node.graphic->dimsWithControl))
        return false;
    const UiSelectable* control = nodes[node.selectableNode].selectable;
    return dynamic_cast<const UiSlider*>(control) == nullptr && !control->IsInteractable();
}

// Moves each edge towards `centre`: with the centre at 100 and a scale of 0.94, an edge at 50
// lands at 53.
UiBox Squeezed(const UiBox& box, Vec2 centre, float scale) {
    return {centre + (box.min - centre) * scale, centre + (box.max - centre) * scale};
}

}  // namespace

void UiDrawPlan::Build(Scene& scene, float pointsPerPixel) {
    pointsPerPixel_ = pointsPerPixel;
    items_.clear();
    openScrolls_.clear();
    AddWorldLabels(scene);
    // Both ends start equal, so without a backdrop layer its run is empty.
    worldEnd_ = backdropEnd_ = items_.size();
    UiCanvas& canvas = scene.ui();
    const std::vector<UiNode>& nodes = canvas.Nodes();
    bool backdrop = false;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        // Must come before the new root is looked at: a bar left over from the previous layer then
        // falls inside that layer's run and not past backdropEnd_.
        CloseScrollAreas(nodes, i);
        if (nodes[i].parent < 0) {
            if (backdrop) backdropEnd_ = items_.size();
            backdrop = IsBackdrop(nodes[i]);
        }
        AddNode(canvas, nodes, i);
    }
    // -1 stands for the end of the walk and closes every area still open; backdropEnd_ is read
    // after it so that it counts those bars.
    CloseScrollAreas(nodes, -1);
    if (backdrop) backdropEnd_ = items_.size();
    DropCovered(Points({Vec2(0.0f), scene.input().screenSize}));
}

namespace {

bool Contains(const UiBox& outer, const UiBox& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

// A plain rectangle (no picture, no fill) drawn fully opaque over `window`.
bool Covers(const UiDrawItem& item, const UiBox& window) {
    // A pressed item is squeezed and a disabled one looks different, so neither is relied on to
    // hide what lies below.
    if (item.kind != UiDrawItem::Kind::Image || item.pressed || item.disabled) return false;
    // The cast holds because AddNode gives Kind::Image only to graphics that are a UiImage.
    const auto& image = static_cast<const UiImage&>(*item.graphic);
    return image.picture.empty() && image.fillMethod == UiFillMethod::None &&
           item.alpha * image.color.w >= 1.0f && Contains(item.box, window) &&
           Contains(item.clip, window);
}

}  // namespace

// Searches from the top down, so the first match is the highest cover and the most items go. The
// cover itself stays as the new first item.
void UiDrawPlan::DropCovered(const UiBox& window) {
    coversScene_ = false;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!Covers(*it, window)) continue;
        // `it` stands on the cover, so this is its index, the number of items before it. With the
        // cover at 6, worldEnd_ 2 and backdropEnd_ 8, six items go and the ends become 0 and 2.
        const auto dropped = static_cast<std::size_t>(std::distance(it, items_.rend()) - 1);
        items_.erase(items_.begin(), std::prev(it.base()));
        // The ends are unsigned: without the min, an end below `dropped` would wrap round to a
        // huge index.
        worldEnd_ -= std::min(worldEnd_, dropped);
        backdropEnd_ -= std::min(backdropEnd_, dropped);
        coversScene_ = true;
        return;
    }
}

void UiDrawPlan::AddWorldLabels(Scene& scene) {
    const Vec2 screen = scene.input().screenSize;
    const UiBox window = Points({Vec2(0.0f), screen});
    for (UiLabel* label : scene.ui().WorldLabels()) {
        const Transform& t = label->gameObject().transform();
        const Vec2 at = scene.camera().WorldToScreenPoint(t.Position(), screen) * pointsPerPixel_;
        // The length of the matrix's second column is the object's world scale along its y axis,
        // parents included.
        const float scale = glm::length(Vec3(t.LocalToWorld()[1]));
        UiDrawItem item;
        item.kind = UiDrawItem::Kind::Label;
        item.graphic = label;
        item.outlined = true;
        // A screen 960 pixels high at 0.5 points per pixel and a scale of 2 gives 960 / 1920 * 0.5
        // * 2 = 0.5 points per unit. A font size of 40 then makes the box below 320 by 40 points.
        item.unitPoints = screen.y / kWorldReferenceHeight * pointsPerPixel_ * scale;
        // Room for a short line of text, centred on the object.
        const Vec2 half = Vec2(8.0f, 1.0f) * label->fontSize * item.unitPoints;
        item.box = {at - half, at + half};
        item.clip = window;
        if (!IsEmpty(item.box.Intersect(item.clip))) items_.push_back(item);
    }
}

UiBox UiDrawPlan::Points(const UiBox& pixels) const {
    return {pixels.min * pointsPerPixel_, pixels.max * pointsPerPixel_};
}

// The centre is the control's and not the node's own, so all parts of a pressed button shrink
// towards one point and keep their arrangement. The default result has scale 1 and leaves a box as
// it is.
UiDrawPlan::Squeeze UiDrawPlan::SqueezeOf(const std::vector<UiNode>& nodes,
                                          const UiNode& node) const {
    if (node.selectableNode < 0) return {};
    const UiNode& control = nodes[node.selectableNode];
    const bool squeezes = dynamic_cast<const UiSlider*>(control.selectable) == nullptr;
    if (!squeezes || !control.selectable->pressed()) return {};
    return {control.screenBox.Center() * pointsPerPixel_, kPressedScale};
}

void UiDrawPlan::AddNode(UiCanvas& canvas, const std::vector<UiNode>& nodes, int index) {
    const UiNode& node = nodes[index];
    const UiGroupState group = canvas.GroupStateOf(*node.rect);
    // Leaves before AddScrollBar, so a faded-out scroll area gets no bar either.
    if (group.alpha < kInvisible) return;
    const Squeeze squeeze = SqueezeOf(nodes, node);
    UiDrawItem base;
    base.box = Squeezed(Points(node.screenBox), squeeze.centre, squeeze.scale);
    base.clip = Points(node.clip);
    base.alpha = group.alpha;
    base.unitPoints =
        canvas.ScaleFactorOf(*node.rect) * node.worldScale.y * pointsPerPixel_ * squeeze.scale;
    // Taken from the squeeze, so a slider's parts are not marked pressed while it is held.
    base.pressed = squeeze.scale != 1.0f;
    base.disabled = IsDisabled(nodes, node);
    // Comes before the emptiness test because the bar takes its box from the viewport, which may
    // show where the area's own node does not. CloseScrollAreas tests the bar's box itself.
    if (node.scrollArea != nullptr) AddScrollBar(canvas, nodes, index, base);
    if (IsEmpty(base.box.Intersect(base.clip))) return;
    const bool label = dynamic_cast<const UiLabel*>(node.graphic) != nullptr;
    if (label || dynamic_cast<const UiImage*>(node.graphic) != nullptr) {
        UiDrawItem item = base;
        item.graphic = node.graphic;
        item.kind = label ? UiDrawItem::Kind::Label : UiDrawItem::Kind::Image;
        items_.push_back(item);
    }
    // The control's item follows the node's own graphic and so is painted over it; one node can
    // add both.
    if (const auto* slider = dynamic_cast<const UiSlider*>(node.selectable)) {
        UiDrawItem item = base;
        item.kind = UiDrawItem::Kind::Slider;
        item.value = Vec2(slider->NormalizedValue(), slider->IsInteractable() ? 1.0f : 0.0f);
        items_.push_back(item);
    } else if (const auto* toggle = dynamic_cast<const UiSwitch*>(node.selectable)) {
        UiDrawItem item = base;
        item.kind = UiDrawItem::Kind::Switch;
        item.value = Vec2(toggle->isOn() ? 1.0f : 0.0f, 0.0f);
        items_.push_back(item);
    }
}

// Queues the bar and does not add it to items_, so that the content still to be walked ends up
// beneath it.
void UiDrawPlan::AddScrollBar(UiCanvas& canvas, const std::vector<UiNode>& nodes, int index,
                              const UiDrawItem& base) {
    const UiNode& node = nodes[index];
    const UiScrollArea& area = *node.scrollArea;
    const UiRect* view = area.viewport ? area.viewport.Get() : node.rect;
    if (!area.vertical || !area.content) return;
    const float viewHeight = view->CanvasBox().Size().y;
    const float contentHeight = area.content->CanvasBox().Size().y;
    // No bar when everything fits. The second test keeps a content height of zero out of the
    // division below even if the view's height is negative.
    if (contentHeight <= viewHeight || contentHeight <= 0.0f) return;
    UiDrawItem bar = base;
    bar.kind = UiDrawItem::Kind::ScrollBar;
    const int viewNode = canvas.NodeIndexOf(*view);
    if (viewNode >= 0) bar.box = Points(nodes[viewNode].screenBox);
    // A view of 400 on content of 1000 gives a share of 0.4. The area's position is 1 at the top,
    // so it is flipped to count from there.
    bar.value = Vec2(viewHeight / contentHeight, 1.0f - area.NormalizedPosition().y);
    openScrolls_.emplace_back(index, bar);
}

// Innermost areas close first, as they were opened last. This relies on a subtree's nodes standing
// together in `nodes`: an area closed once is not opened again.
void UiDrawPlan::CloseScrollAreas(const std::vector<UiNode>& nodes, int index) {
    while (!openScrolls_.empty() &&
           (index < 0 || !IsUnder(nodes, index, openScrolls_.back().first))) {
        if (!IsEmpty(openScrolls_.back().second.box.Intersect(openScrolls_.back().second.clip))) {
            items_.push_back(openScrolls_.back().second);
        }
        openScrolls_.pop_back();
    }
}

}  // namespace tw
