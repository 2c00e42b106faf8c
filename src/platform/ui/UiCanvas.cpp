/*
 * Flattens the UI layers into one depth-first node array, keeps it laid out on demand and answers
 * pointer queries from it. Changes to components, parents and rects only raise versions or leave
 * notes; the next query goes through EnsureLayout, which rebuilds the tree if its version moved
 * and then lays out everything or just the noted subtrees. A parent precedes its children and a
 * subtree fills the indices from its node up to node.end, which layout and hit testing rely on.
 * Catchers hold ascending node indices with catchBoxes_ parallel to them, so walking them
 * backwards goes from front to back.
 */
#include "platform/ui/UiCanvas.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiComponent.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiSelectable.h"
#include "platform/ui/UiViewGroup.h"

namespace tw {

UiCanvas::UiCanvas(Scene& scene)
    : scene_(scene), router_(std::make_unique<UiPointerRouter>(*this)) {}

UiCanvas::~UiCanvas() = default;

GameObject& UiCanvas::CreateLayer(std::string name, int sortOrder) {
    GameObject& root = scene_.CreateObject(std::move(name));
    root.AddComponent<UiRect>().Stretch();
    root.AddComponent<UiScaler>().SetSortOrder(sortOrder);
    return root;
}

// Only the pointer is kept, so a scaler must leave through RemoveLayer before it dies. Of two
// layers with equal sort orders, the one added later lies in front.
void UiCanvas::AddLayer(UiScaler& scaler) {
    scalers_.push_back(&scaler);
    MarkStructureDirty();
}

void UiCanvas::RemoveLayer(UiScaler& scaler) {
    std::erase(scalers_, &scaler);
    MarkStructureDirty();
}

void UiCanvas::Register(UiComponent& component) {
    const std::size_t slot = component.gameObject().id().index;
    if (slot >= bySlot_.size()) bySlot_.resize(slot + 1);
    bySlot_[slot].push_back(&component);
    NoteComponentChange(component.gameObject());
}

// Must follow a Register of the same component, since the slot is indexed without a bounds check.
void UiCanvas::Unregister(UiComponent& component) {
    std::erase(bySlot_[component.gameObject().id().index], &component);
    NoteComponentChange(component.gameObject());
}

UiScaler* UiCanvas::LayerOf(const GameObject& object) const {
    const Transform* root = &object.transform();
    while (root->Parent() != nullptr) root = root->Parent();
    const auto layer = std::find_if(scalers_.begin(), scalers_.end(),
                                    [root](const UiScaler* s) { return &s->transform() == root; });
    return layer != scalers_.end() ? *layer : nullptr;
}

// A component outside every layer (a sale's amount over a machine) changes
// only the world labels; one under a layer, only that layer's part of the
// tree. One that left a layer since the last build moved while it had
// components, which rebuilds the whole tree anyway.
void UiCanvas::NoteComponentChange(const GameObject& object) {
    ++structureVersion_;
    const UiScaler* scaler = LayerOf(object);
    if (scaler == nullptr) {
        worldLabelsStale_ = true;
        return;
    }
    // Only changes under a layer get here, so a label over the world causes no rebuild in
    // EnsureLayout.
    ++treeVersion_;
    const auto layer = std::find_if(layers_.begin(), layers_.end(),
                                    [scaler](const Layer& l) { return l.scaler == scaler; });
    if (layer != layers_.end()) {
        layer->changed = true;
    } else {
        wholeTree_ = true;
    }
}

// An object without registered components has no node and Visit stops at it, so moving it cannot
// alter the tree; WorldLabels checks the hierarchy version for itself.
void UiCanvas::NoteMoved(const GameObject& object) {
    const std::size_t slot = object.id().index;
    if (slot < bySlot_.size() && !bySlot_[slot].empty()) MarkStructureDirty();
}

void UiCanvas::NoteRectChanged(UiRect& rect) {
    // Outside the current tree, before a whole layout or noted already since the
    // last layout there is nothing to note; a rebuild keeps the note for a layer it keeps.
    if (layoutDirty_ || rect.notedInRound_ == layoutRound_) return;
    const int node = NodeOf(rect);
    if (node < 0) return;
    rect.notedInRound_ = layoutRound_;
    QueueLayout(node);
}

// A rect stores its place relative to its layer, so a layer shifted from 40 to 43 turns index 5
// from node 45 into 48 without touching the rect. Each collection takes a new stamp, so a rect
// left out of the layer's latest one no longer matches and gives -1.
int UiCanvas::NodeOf(const UiRect& rect) const {
    const auto l = static_cast<std::size_t>(rect.nodeLayer_);
    if (l >= layers_.size() || layers_[l].stamp != rect.nodeStamp_) return -1;
    return layers_[l].first + rect.nodeIndex_;
}

void UiCanvas::QueueLayout(int node) {
    // Each element is noted once a round (a tween sets its rect every frame);
    // past this many, one pass over everything is as cheap as sorting the changes.
    constexpr std::size_t kMostChanges = 256;
    if (changedNodes_.size() == kMostChanges) {
        layoutDirty_ = true;
        return;
    }
    changedNodes_.push_back(node);
}

void UiCanvas::EnsureLayout() {
    // Rebuilding comes first: it renumbers nodes and may itself queue layout or ask for a whole
    // pass.
    if (builtTree_ != treeVersion_) Rebuild();
    const Vec2 screen = scene_.input().screenSize;
    // Scale factors are read only in Layout, so a new window size needs the whole pass.
    if (screen != laidOutScreen_) layoutDirty_ = true;
    if (layoutDirty_) {
        Layout();
    } else if (!changedNodes_.empty()) {
        LayoutChanged();
    }
}

void UiCanvas::Rebuild() {
    builtTree_ = treeVersion_;
    if (wholeTree_) {
        RebuildAll();
    } else {
        RebuildChangedLayers();
    }
    worldLabelsStale_ = true;  // collected when asked for: only the client draws them
}

void UiCanvas::RebuildAll() {
    wholeTree_ = false;
    // New nodes have no boxes yet, and the whole pass also drops queued indices of the old tree.
    layoutDirty_ = true;
    nodes_.clear();
    catchers_.clear();
    layers_.clear();
    for (UiScaler* scaler : SortedLayers()) {
        layers_.push_back(Layer{scaler});
        Collect(layers_.size() - 1, nodes_, catchers_, 0, static_cast<int>(catchers_.size()));
    }
    catchBoxes_.assign(catchers_.size(), UiBox{});
}

std::vector<UiScaler*> UiCanvas::SortedLayers() const {
    std::vector<UiScaler*> sorted;
    for (UiScaler* scaler : scalers_) {
        if (scaler->transform().Parent() == nullptr) {
            sorted.push_back(scaler);
        } else {
            LogOnce("UiScaler on '" + scaler->gameObject().name +
                    "' is ignored: only a root object is a layer");
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const UiScaler* a, const UiScaler* b) {
        return a->sortOrder() < b->sortOrder();
    });
    return sorted;
}

namespace {

// Makes v[first, end) `count` long, moving what follows once; new places are
// default values.
template <class T>
void Resize(std::vector<T>& v, int first, int end, int count) {
    // The elements that fit stay at the front of the range for the caller to overwrite. With first
    // 10 and end 14, a count of 6 inserts two at 14, and a count of 3 erases the one at 13.
    const auto at = v.begin() + first;
    if (count > end - first) {
        v.insert(at + (end - first), static_cast<std::size_t>(count - (end - first)), T{});
    } else {
        v.erase(at + count, at + (end - first));
    }
}

}  // namespace

// Layers are independent: their order, sort orders and scales are unchanged
// (those rebuild the whole tree), so a changed layer is collected and laid
// out again in its place and the layers after it only move.
void UiCanvas::RebuildChangedLayers() {
    // Must run while changedNodes_ and the layer ranges still describe the old numbering.
    NotesByLayer();
    changedNodes_.clear();
    int shift = 0;
    int catchShift = 0;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        Layer& layer = layers_[l];
        if (!layer.changed) {
            MoveLayer(layer, shift, catchShift);
            // Notes on a kept layer are queued under its new numbers; those on a changed one are
            // dropped because its root is queued, covering all of it.
            for (const auto& [noted, local] : notes_)
                if (noted == l) QueueLayout(layer.first + local);
            continue;
        }
        // Read before Collect, which overwrites the layer's ranges. Earlier layers have already
        // resized nodes_, so the old range sits shift places further on: a layer that grew from 10
        // nodes to 12 adds 2 for those behind it.
        const int first = layer.first + shift;
        const int end = layer.end + shift;
        const int catchFirst = layer.catchFirst + catchShift;
        const int catchEnd = layer.catchEnd + catchShift;
        collected_.clear();
        collectedCatchers_.clear();
        Collect(l, collected_, collectedCatchers_, first, catchFirst);
        const auto count = static_cast<int>(collected_.size());
        const auto catches = static_cast<int>(collectedCatchers_.size());
        Resize(nodes_, first, end, count);
        std::copy(collected_.begin(), collected_.end(), nodes_.begin() + first);
        Resize(catchers_, catchFirst, catchEnd, catches);
        std::copy(collectedCatchers_.begin(), collectedCatchers_.end(),
                  catchers_.begin() + catchFirst);
        Resize(catchBoxes_, catchFirst, catchEnd, catches);  // laid out below
        shift += count - (end - first);
        catchShift += catches - (catchEnd - catchFirst);
        // A root without a rect yields no nodes, and then first would name another layer's node or
        // none.
        if (count > 0) QueueLayout(first);
        layer.changed = false;
    }
}

// Pending notes as (layer, index within it): the layers move while rebuilt.
void UiCanvas::NotesByLayer() {
    notes_.clear();
    for (const int n : changedNodes_) {
        // Takes the last layer starting at or before n. An empty layer shares its start with the
        // next one and is passed over: with starts 0, 10, 10 and 25, node 12 falls in the third
        // layer as local index 2.
        const auto in = std::upper_bound(layers_.begin(), layers_.end(), n,
                                         [](int node, const Layer& l) { return node < l.first; });
        const auto& layer = *std::prev(in);
        notes_.emplace_back(static_cast<std::size_t>(in - layers_.begin()) - 1, n - layer.first);
    }
}

// The layer's nodes and catchers have moved by `shift` and `catchShift` places.
void UiCanvas::MoveLayer(Layer& layer, int shift, int catchShift) {
    layer.first += shift;
    layer.end += shift;
    layer.catchFirst += catchShift;
    layer.catchEnd += catchShift;
    // Catchers hold node indices, so a change in catchShift alone leaves their values right.
    if (shift == 0) return;
    const auto moved = [shift](int& index) {
        // A negative index means no such node and must stay negative.
        if (index >= 0) index += shift;
    };
    for (int n = layer.first; n < layer.end; ++n) {
        UiNode& node = nodes_[static_cast<std::size_t>(n)];
        for (int* index : {&node.parent, &node.groupNode, &node.groupParent, &node.selectableNode,
                           &node.scrollNode, &node.end})
            moved(*index);
    }
    for (int k = layer.catchFirst; k < layer.catchEnd; ++k)
        catchers_[static_cast<std::size_t>(k)] += shift;
}

void UiCanvas::CollectWorldLabels() {
    worldLabelsStale_ = false;
    labelsHierarchy_ = scene_.hierarchyVersion();
    worldLabels_.clear();
    // Objects of one layer mostly sit in neighbouring slots: remember the last root's answer.
    const Transform* lastRoot = nullptr;
    bool lastRootIsLayer = false;
    for (const std::vector<UiComponent*>& components : bySlot_) {
        if (components.empty()) continue;
        const Transform* root = &components.front()->transform();
        while (root->Parent() != nullptr) root = root->Parent();
        if (root != lastRoot) {
            lastRoot = root;
            lastRootIsLayer = root->gameObject().GetComponent<UiScaler>() != nullptr;
        }
        if (lastRootIsLayer) continue;
        for (UiComponent* component : components) {
            if (auto* label = dynamic_cast<UiLabel*>(component)) worldLabels_.push_back(label);
        }
    }
}

// Collects the layer's nodes at the end of `nodes`, whose first element is
// node `offset` of the tree, and its catchers at the end of `catchers`, the
// first of them catcher `catchFirst`; the layer gets a new stamp.
void UiCanvas::Collect(std::size_t l, std::vector<UiNode>& nodes, std::vector<int>& catchers,
                       int offset, int catchFirst) {
    Layer& layer = layers_[l];
    layer.stamp = ++stamps_;
    into_ = &nodes;
    intoCatchers_ = &catchers;
    intoOffset_ = offset;
    const std::size_t catchesBefore = catchers.size();
    // The list is either the whole tree being filled, with offset 0, or an empty scratch list with
    // offset set to the layer's place; both sums give the final index.
    layer.first = offset + static_cast<int>(nodes.size());
    Visit(layer.scaler->gameObject(), -1, static_cast<int>(l));
    layer.end = offset + static_cast<int>(nodes.size());
    layer.catchFirst = catchFirst;
    layer.catchEnd = catchFirst + static_cast<int>(catchers.size() - catchesBefore);
}

void UiCanvas::Visit(GameObject& object, int parent, int layer) {
    const std::size_t slot = object.id().index;
    if (slot >= bySlot_.size()) return;
    std::vector<UiNode>& nodes = *into_;
    const std::size_t at = nodes.size();
    const int index = intoOffset_ + static_cast<int>(at);
    UiNode& node = nodes.emplace_back();  // filled in place: a node is large
    for (UiComponent* component : bySlot_[slot]) component->DescribeTo(node);
    // No rect means no node, and the return leaves out everything below the object too.
    if (node.rect == nullptr) {
        nodes.pop_back();
        return;
    }
    // Taken after emplace_back, which may move the array. Both this and node can go stale once a
    // child is visited, so the end is written through nodes[at].
    const UiNode* up =
        parent >= 0 ? &nodes[static_cast<std::size_t>(parent - intoOffset_)] : nullptr;
    node.object = &object;
    node.parent = parent;
    node.layer = layer;
    const int inheritedGroup = up != nullptr ? up->groupNode : -1;
    node.groupNode = node.group != nullptr ? index : inheritedGroup;
    node.groupParent = inheritedGroup;
    node.selectableNode =
        node.selectable != nullptr ? index : (up != nullptr ? up->selectableNode : -1);
    node.scrollNode = node.scrollArea != nullptr ? index : (up != nullptr ? up->scrollNode : -1);
    const Layer& in = layers_[static_cast<std::size_t>(layer)];
    node.rect->nodeLayer_ = layer;
    node.rect->nodeIndex_ = index - in.first;
    node.rect->nodeStamp_ = in.stamp;
    // Collects what could catch a pointer; Catches reads raycastTarget and the group flags at
    // query time, so those can change without a rebuild. Adding before the children keeps catchers
    // ascending.
    if (node.graphic != nullptr || node.selectable != nullptr || node.scrollArea != nullptr) {
        intoCatchers_->push_back(index);
    }
    for (Transform* child : object.transform().Children()) Visit(child->gameObject(), index, layer);
    nodes[at].end = intoOffset_ + static_cast<int>(nodes.size());
}

void UiCanvas::Layout() {
    layoutDirty_ = false;
    changedNodes_.clear();
    ++layoutRound_;
    laidOutScreen_ = scene_.input().screenSize;
    for (Layer& layer : layers_) layer.scaleFactor = layer.scaler->ScaleFactor(laidOutScreen_);
    LayoutRange(0, static_cast<int>(nodes_.size()));
}

// A node's layout reads only its own rect, its parent's layout and its layer's
// scale, so laying out the changed subtrees gives what a whole pass would.
void UiCanvas::LayoutChanged() {
    // Sorting puts an ancestor ahead of its descendants. With notes 12, 5 and 7 and node 5 ending
    // at 10, nodes 5 to 9 are laid out, 7 is skipped, then 12 follows; a duplicate is skipped the
    // same way.
    std::sort(changedNodes_.begin(), changedNodes_.end());
    int laidOutTo = 0;
    for (const int first : changedNodes_) {
        if (first < laidOutTo) continue;  // under one laid out already
        laidOutTo = nodes_[first].end;
        LayoutRange(first, laidOutTo);
    }
    changedNodes_.clear();
    ++layoutRound_;
}

void UiCanvas::LayoutRange(int first, int end) {
    for (int n = first; n < end; ++n) LayoutNode(nodes_[n]);
    auto k = std::lower_bound(catchers_.begin(), catchers_.end(), first);
    for (; k != catchers_.end() && *k < end; ++k) {
        const UiNode& node = nodes_[*k];
        catchBoxes_[k - catchers_.begin()] = node.screenBox.Intersect(node.clip);
    }
}

void UiCanvas::LayoutNode(UiNode& node) {
    const UiRect& r = *node.rect;
    const float scale = layers_[node.layer].scaleFactor;
    if (node.parent < 0) {
        // A layer covers the window whatever its own anchors say.
        node.size = laidOutScreen_ / scale;
        node.worldScale = Vec2(1.0f);
        node.worldPivot = node.size * r.pivot();
        node.clip = UiBox::Everything();
    } else {
        const UiNode& p = nodes_[node.parent];
        // Positions inside a parent count from its pivot. For a parent 200 wide with pivot 0.5
        // this is -100; anchors 0.25 and 0.75 then start at -50 and span 100, a sizeDelta of 20
        // makes the node 120 wide, and its own pivot of 0.5 lands at 0 before anchoredPosition.
        const Vec2 parentMin = -p.size * p.rect->pivot();
        const Vec2 anchorMin = parentMin + r.anchorMin() * p.size;
        const Vec2 anchorSpan = (r.anchorMax() - r.anchorMin()) * p.size;
        node.size = anchorSpan + r.sizeDelta();
        const Vec2 pivotInParent = anchorMin + anchorSpan * r.pivot() + r.anchoredPosition();
        node.worldScale = p.worldScale * r.scale();
        node.worldPivot = p.worldPivot + p.worldScale * pivotInParent;
        node.clip = p.childClip;
    }
    const Vec2 a = node.worldPivot - node.worldScale * node.size * r.pivot();
    const Vec2 b = a + node.worldScale * node.size;
    // A negative scale swaps the corners, so they are sorted again.
    node.canvasBox = {glm::min(a, b), glm::max(a, b)};
    const float height = laidOutScreen_.y;
    // Canvas y grows upwards and screen y downwards, so top and bottom trade places. On a screen
    // 900 high with scale 2, canvas y from 0 to 50 becomes screen y from 800 to 900.
    node.screenBox = {Vec2(node.canvasBox.min.x * scale, height - node.canvasBox.max.y * scale),
                      Vec2(node.canvasBox.max.x * scale, height - node.canvasBox.min.y * scale)};
    // A mask clips only what lies below it; the node itself keeps the clip it inherited.
    node.childClip = node.mask ? node.clip.Intersect(node.screenBox) : node.clip;
}

// Selectables and scroll areas catch even when their graphic does not. Reads the tree as it
// stands, so callers run EnsureLayout first.
bool UiCanvas::Catches(const UiNode& node) const {
    const bool graphicCatches = node.graphic != nullptr && node.graphic->raycastTarget;
    if (!graphicCatches && node.selectable == nullptr && node.scrollArea == nullptr) return false;
    return Inherited(node.groupNode).blocksRaycasts;
}

UiGroupState UiCanvas::Inherited(int groupNode) const {
    UiGroupState state;
    // Climbs from the nearest group outwards. Two groups with alpha 0.5 give 0.25, and a group
    // with ignoreParentGroups still counts itself before the climb ends.
    for (int g = groupNode; g >= 0; g = nodes_[g].groupParent) {
        const UiViewGroup& group = *nodes_[g].group;
        state.alpha *= group.alpha;
        state.interactable = state.interactable && group.interactable;
        state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
        if (group.ignoreParentGroups) break;
    }
    return state;
}

void UiCanvas::HitTest(Vec2 screenPoint, std::vector<GameObject*>& out) {
    out.clear();
    EnsureLayout();
    // Runs backwards, so out lists front objects first; testing the clipped box before Catches
    // spares misses the group climb.
    for (std::size_t k = catchers_.size(); k-- > 0;) {
        if (!catchBoxes_[k].Contains(screenPoint)) continue;
        const UiNode& node = nodes_[catchers_[k]];
        if (Catches(node)) out.push_back(node.object);
    }
}

std::vector<GameObject*> UiCanvas::HitTest(Vec2 screenPoint) {
    std::vector<GameObject*> out;
    HitTest(screenPoint, out);
    return out;
}

int UiCanvas::FrontNodeAt(Vec2 screenPoint) {
    EnsureLayout();
    for (std::size_t k = catchers_.size(); k-- > 0;) {
        if (catchBoxes_[k].Contains(screenPoint) && Catches(nodes_[catchers_[k]]))
            return catchers_[k];
    }
    return -1;
}

bool UiCanvas::IsPointerOverUi(Vec2 screenPoint) { return FrontNodeAt(screenPoint) >= 0; }

void UiCanvas::ProcessPointer(const InputState& input) { router_->Process(input); }

const std::vector<UiNode>& UiCanvas::Nodes() {
    EnsureLayout();
    return nodes_;
}

const std::vector<UiLabel*>& UiCanvas::WorldLabels() {
    // Must precede the check, because a rebuild marks the labels stale.
    EnsureLayout();
    if (worldLabelsStale_ || labelsHierarchy_ != scene_.hierarchyVersion()) CollectWorldLabels();
    return worldLabels_;
}

int UiCanvas::NodeIndexOf(const UiRect& rect) {
    EnsureLayout();
    return NodeOf(rect);
}

// A rect with no node counts as being in no group.
UiGroupState UiCanvas::GroupStateOf(const UiRect& rect) {
    const int n = NodeIndexOf(rect);
    return n < 0 ? UiGroupState{} : Inherited(nodes_[n].groupNode);
}

float UiCanvas::ScaleFactorOf(const UiRect& rect) {
    const int n = NodeIndexOf(rect);
    return n < 0 ? 1.0f : layers_[nodes_[n].layer].scaleFactor;
}

}  // namespace tw
