#pragma once
// The scene's interface: layers of interface objects, their cached layout, the
// hit test and the pointer routing.
//
// A layer is a root object with a UiScaler and a UiRect covering the window;
// layers are drawn by sort order (then by when they were enabled), and within
// a layer parents before children and siblings in order, so later ones are on
// top. Only objects with an enabled UiRect take part; the subtree under an
// object without one is left out.
//
// Labels on objects under no layer are world labels (a sale's amount over a
// machine): not laid out, not hit, listed for the client to draw over the 3D
// scene at their object's position.
//
// The tree and its layout are cached and brought up to date on demand: the
// tree when a UI component under a layer is enabled or disabled or an object
// carrying one changes parent or sibling place (objects without one are never
// in the tree, nor is anything under them, so moving them changes nothing;
// world labels coming and going change only their list; only the layers with
// such a change are collected again, in their place), the layout when
// a rect or scaler setter ran or the window size changed: a rect's setter lays
// out again only that element and what lies under it. Queries in between cost
// no layout work and allocate nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiNode.h"

namespace tw {

class GameObject;
class InputState;
class Scene;
class UiPointerRouter;
class UiRect;
class UiComponent;
class UiLabel;
class UiScaler;

class UiCanvas {
public:
    explicit UiCanvas(Scene& scene);
    ~UiCanvas();
    UiCanvas(const UiCanvas&) = delete;
    UiCanvas& operator=(const UiCanvas&) = delete;

    // Pixels the pointer must travel before a press becomes a scroll drag.
    float dragThreshold = 10.0f;

    // A root object with a window-sized UiRect and a UiScaler.
    GameObject& CreateLayer(std::string name, int sortOrder = 0);

    // Elements under a screen point (pixels, y down) that catch the pointer,
    // front to back: active, inside every mask above them, a graphic with
    // raycastTarget or a control, and no view group above with blocksRaycasts off.
    void HitTest(Vec2 screenPoint, std::vector<GameObject*>& out);
    std::vector<GameObject*> HitTest(Vec2 screenPoint);
    bool IsPointerOverUi(Vec2 screenPoint);

    // Routes this frame's pointer to the controls; the scene calls it every frame.
    void ProcessPointer(const InputState& input);

    UiGroupState GroupStateOf(const UiRect& rect);
    float ScaleFactorOf(const UiRect& rect);  // of the rect's layer
    // The cached tree in drawing order, laid out for the current window.
    const std::vector<UiNode>& Nodes();
    int NodeIndexOf(const UiRect& rect);  // -1 when not in the tree
    // Enabled labels of active objects outside every layer, valid until the tree next changes.
    const std::vector<UiLabel*>& WorldLabels();
    // Index of the frontmost node catching the pointer at the point, or -1.
    int FrontNodeAt(Vec2 screenPoint);

    // Rises at once, before anything is rebuilt, whenever a UI component is
    // enabled or disabled or an object carrying one moves, in a layer or not.
    std::uint64_t structureVersion() const { return structureVersion_; }

    // Called by the UI components.
    void MarkStructureDirty() {
        ++structureVersion_;
        ++treeVersion_;
        wholeTree_ = true;
    }
    void MarkLayoutDirty() { layoutDirty_ = true; }
    void NoteRectChanged(UiRect& rect);
    // Called by the scene when an object changed parent or sibling place.
    void NoteMoved(const GameObject& object);
    void Register(UiComponent& component);
    void Unregister(UiComponent& component);
    void AddLayer(UiScaler& scaler);
    void RemoveLayer(UiScaler& scaler);

private:
    struct Layer {
        UiScaler* scaler = nullptr;
        float scaleFactor = 1.0f;
        int first = 0;  // its nodes: [first, end)
        int end = 0;
        int catchFirst = 0;  // its catchers: [catchFirst, catchEnd)
        int catchEnd = 0;
        // Set when it is collected: a rect is in the tree while it carries its layer's stamp.
        std::uint64_t stamp = 0;
        bool changed = false;  // since the last build
    };
    void EnsureLayout();
    void Rebuild();
    void RebuildAll();
    std::vector<UiScaler*> SortedLayers() const;
    void RebuildChangedLayers();
    void NotesByLayer();
    void MoveLayer(Layer& layer, int shift, int catchShift);
    void QueueLayout(int node);
    int NodeOf(const UiRect& rect) const;
    void Collect(std::size_t layer, std::vector<UiNode>& nodes, std::vector<int>& catchers,
                 int offset, int catchFirst);
    void Visit(GameObject& object, int parent, int layer);
    void CollectWorldLabels();
    UiScaler* LayerOf(const GameObject& object) const;
    void NoteComponentChange(const GameObject& object);
    void Layout();
    void LayoutChanged();
    void LayoutRange(int first, int end);
    void LayoutNode(UiNode& node);
    bool Catches(const UiNode& node) const;
    UiGroupState Inherited(int groupNode) const;

    Scene& scene_;
    std::unique_ptr<UiPointerRouter> router_;
    std::vector<UiScaler*> scalers_;  // in the order they were enabled
    // Enabled UI components by their object's slot: the tree is collected without casts.
    std::vector<std::vector<UiComponent*>> bySlot_;
    std::vector<Layer> layers_;  // sorted, as built
    std::vector<UiNode> nodes_;
    std::vector<UiLabel*> worldLabels_;
    std::vector<int> catchers_;      // nodes that may catch the pointer, drawing order
    std::vector<UiBox> catchBoxes_;  // their screen boxes within their clips
    std::vector<int> changedNodes_;  // whose rects changed since the last layout
    // A changed layer as Collect gathered it, before it goes into place.
    std::vector<UiNode> collected_;
    std::vector<int> collectedCatchers_;
    // Where Visit puts what it collects, and the tree index of into_'s first node.
    std::vector<UiNode>* into_ = &nodes_;
    std::vector<int>* intoCatchers_ = &catchers_;
    int intoOffset_ = 0;
    std::vector<std::pair<std::size_t, int>> notes_;  // NotesByLayer's
    std::uint64_t stamps_ = 0;
    std::uint64_t layoutRound_ = 1;  // rises whenever the noted changes are laid out
    std::uint64_t structureVersion_ = 1;
    std::uint64_t treeVersion_ = 1;  // rises only for changes under a layer
    std::uint64_t builtTree_ = 0;
    std::uint64_t labelsHierarchy_ = 0;  // world labels depend on every object's root
    Vec2 laidOutScreen_{-1.0f};
    bool layoutDirty_ = true;  // all of it
    bool wholeTree_ = true;    // the next rebuild collects every layer
    bool worldLabelsStale_ = true;
};

}  // namespace tw
