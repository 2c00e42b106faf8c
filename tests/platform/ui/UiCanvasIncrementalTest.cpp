/*
 * Sets the interface tree that the canvas keeps up to date by itself against the one it gives
 * after being marked wholly dirty. RandomInterface builds the scene, edits it at random and takes
 * snapshots of nodes, indices and hit tests. The test makes four edits per check, takes one
 * snapshot as things stand and a second after forcing the rebuild, then compares them node by
 * node. The order matters: a rebuild before the first snapshot would hide any difference.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ExpectSameLayout.h"
#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiViewGroup.h"

namespace tw {
namespace {

// Four layers of ~70 elements each (images, buttons, view groups, masks,
// scroll areas) changed at random: rects moved, resized, rescaled,
// re-anchored; elements shown, hidden, made, destroyed, moved under other
// parents in their layer or another, re-ordered; components added and switched
// off; the window resized; sort orders changed.
// The canvas follows each change on its own (only changed layers collected,
// only changed rects laid out); a whole rebuild must then find the same tree.
class RandomInterface {
public:
    RandomInterface() {
        scene.input().screenSize = Vec2(540, 960);
        // Two layers share the order 20, so the tie between them must also come out the same both
        // ways.
        const int orders[] = {-10, 0, 20, 20};
        for (int l = 0; l < 4; ++l) {
            GameObject& layer =
                scene.ui().CreateLayer(std::string("layer").append(std::to_string(l)), orders[l]);
            layer.GetComponent<UiScaler>()->SetReferenceResolution(Vec2(1500, 2668));
            layers.push_back(&layer);
        }
        for (int e = 0; e < 280; ++e) Make();
    }

    void Change() {
        // Cases 0 to 13 are written out, and the one number left, 14, falls to the default.
        switch (Pick(15)) {
            case 0:
                Rect().SetAnchoredPosition(Point(600));
                break;
            case 1:
                Rect().SetSizeDelta(Vec2(Real(0, 500), Real(0, 500)));
                break;
            case 2:
                Rect().SetScale(Vec2(Real(0.5f, 1.5f)));
                break;
            case 3: {
                UiRect& r = Rect();
                const Vec2 min(Real(0, 1), Real(0, 1));
                // The right anchor lies between the left one and 1: with min.x at 0.4 and a draw
                // of 0.5 it is 0.4 + 0.5 * 0.6 = 0.7. Both anchors share the same height.
                r.SetAnchors(min, min + Vec2(Real(0, 1) * (1 - min.x), 0));
                r.SetPivot(Vec2(Real(0, 1), Real(0, 1)));
                break;
            }
            case 4:
                Rect().SetPosition(Point(800));
                break;
            case 5: {
                GameObject& o = Element();
                o.SetActive(!o.activeSelf());
                break;
            }
            case 6:
                Toggle(Rect());
                break;
            case 7:
                AddOrToggleWidget(Element());
                break;
            case 8: {
                GameObject& o = Element();
                MoveUnder(o, ParentFor(o));
                break;
            }
            case 9:
                Element().transform().SetSiblingIndex(Pick(4));
                break;
            case 10:
                Make();
                break;
            case 11:
                Destroy();
                break;
            case 12:
                MoveEverything();
                break;
            case 13:
                scene.input().screenSize = Vec2(Real(300, 1200), Real(500, 2000));
                break;
            default:
                // Gives orders from -10 to 19, so layers can change places or meet on the same
                // order.
                layers[Pick(4)]->GetComponent<UiScaler>()->SetSortOrder(Pick(30) - 10);
        }
    }

    // Between changes the game looks now and then (a frame, a hit test, a query).
    void MaybeLook() {
        // One time in four nothing looks, so changes pile up and have to be followed together. The
        // other looks come between changes and split them into smaller batches.
        switch (Pick(4)) {
            case 0:
                scene.Step(1.0f / 60.0f);
                break;
            case 1:
                scene.ui().HitTest(Point(600) + Vec2(270, 480));
                break;
            case 2:
                scene.ui().Nodes();
                break;
            default:
                break;
        }
    }

    // Holds copies, so the first snapshot stays as it was while the canvas rebuilds for the
    // second.
    struct Seen {
        std::vector<UiNode> nodes;
        std::vector<int> indices;                    // of every element's rect
        std::vector<std::vector<GameObject*>> hits;  // at every node's centre
    };
    Seen Look() {
        Seen seen;
        seen.nodes = scene.ui().Nodes();
        // Looking does not alter the list of elements, so the indices of two snapshots in a row
        // line up entry by entry.
        for (const ObjectId id : elements_) {
            const GameObject* o = scene.Get(id);
            const UiRect* rect = o != nullptr ? o->GetComponent<UiRect>() : nullptr;
            // -2 stands for an element that is gone or has no rect.
            seen.indices.push_back(rect != nullptr ? scene.ui().NodeIndexOf(*rect) : -2);
        }
        for (const UiNode& node : seen.nodes)
            seen.hits.push_back(scene.ui().HitTest(node.screenBox.Center()));
        return seen;
    }
    // Call this after a plain Look: from here on the canvas has been rebuilt, and what it had
    // followed by itself can no longer be seen.
    Seen LookAfterAWholeRebuild() {
        scene.ui().MarkStructureDirty();
        return Look();
    }

    Scene scene;
    std::vector<GameObject*> layers;

private:
    // Gives 0 to n - 1, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    float Real(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }
    // The span is centred on zero: 600 gives -300 to 300 on both axes.
    Vec2 Point(float span) { return Vec2(Real(-span / 2, span / 2), Real(-span / 2, span / 2)); }

    // Ids outlive their objects in the list. A drawn id whose object is gone is removed and
    // another is drawn, so the loop needs at least one living element to end.
    GameObject& Element() {
        for (;;) {
            const std::size_t k =
                static_cast<std::size_t>(Pick(static_cast<int>(elements_.size())));
            if (GameObject* o = scene.Get(elements_[k])) return *o;
            elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    UiRect& Rect() {
        GameObject& o = Element();
        UiRect* rect = o.GetComponent<UiRect>();
        return rect != nullptr ? *rect : o.AddComponent<UiRect>();
    }
    static void Toggle(Component& c) { c.SetEnabled(!c.enabled()); }

    // A layer's root or one of its elements; mostly in the element's own layer.
    GameObject& ParentFor(GameObject& object) {
        // One time in three the new parent is the root of a random layer, which may be another
        // one.
        if (Pick(3) == 0) return *layers[Pick(4)];
        Transform* root = &object.transform();
        while (root->Parent() != nullptr) root = root->Parent();
        GameObject& other = Element();
        const Transform* otherRoot = &other.transform();
        while (otherRoot->Parent() != nullptr) otherRoot = otherRoot->Parent();
        // An element under the same root is taken as it is. One from another layer is taken one
        // time in four, and otherwise the object goes under its own root. The second draw happens
        // just for elements of other layers.
        return otherRoot == root || Pick(4) == 0 ? other : root->gameObject();
    }
    static void MoveUnder(GameObject& object, GameObject& parent) {
        // Walks up from the new parent. Meeting the object on the way means it is that parent or
        // above it, and the move would close a loop, so nothing is changed.
        for (const Transform* t = &parent.transform(); t != nullptr; t = t->Parent())
            if (t == &object.transform()) return;  // not under itself
        object.transform().SetParent(&parent.transform(), false);
    }

    void AddOrToggleWidget(GameObject& o) {
        switch (Pick(5)) {
            case 0:
                AddOrToggle<UiImage>(o);
                break;
            case 1:
                AddOrToggle<UiButton>(o);
                break;
            case 2:
                AddOrToggle<UiMask>(o);
                break;
            case 3:
                AddOrToggle<UiScrollArea>(o);
                break;
            default:
                // The flag is a plain field and is flipped where a group already exists. The call
                // after it then switches that same group on or off, so both changes arrive
                // together.
                if (auto* group = o.GetComponent<UiViewGroup>())
                    group->blocksRaycasts = !group->blocksRaycasts;
                AddOrToggle<UiViewGroup>(o);
        }
    }
    template <class T>
    static void AddOrToggle(GameObject& o) {
        // The first draw of a widget for an object adds it, and later draws switch it off and on.
        // Widgets are not removed.
        if (T* widget = o.GetComponent<T>()) {
            Toggle(*widget);
        } else {
            o.AddComponent<T>();
        }
    }

    void Make() {
        GameObject* parent = layers[Pick(4)];
        // Three times in four the parent is an existing element, which makes the tree deep. The
        // first element goes straight under a layer, as there is nothing else yet.
        if (!elements_.empty() && Pick(4) != 0) parent = &Element();
        GameObject& o =
            scene.CreateObject(std::string("e").append(std::to_string(made_++)), parent);
        o.AddComponent<UiRect>().Place(Vec2(Real(0, 1), Real(0, 1)),
                                       Vec2(Real(20, 400), Real(20, 400)), Point(100));
        // The draws are independent, so one element may carry several widgets or none: half get an
        // image, one in five a button, one in ten a scroll area.
        if (Pick(2) == 0) o.AddComponent<UiImage>();
        if (Pick(5) == 0) o.AddComponent<UiButton>();
        if (Pick(8) == 0) o.AddComponent<UiMask>();
        if (Pick(8) == 0) o.AddComponent<UiViewGroup>();
        if (Pick(10) == 0) o.AddComponent<UiScrollArea>();
        elements_.push_back(o.id());
    }
    void Destroy() {
        // Keeps the interface from being emptied. The count includes ids of objects already gone.
        // Destruction takes effect during a step, so an element can still be drawn and changed
        // until then.
        if (elements_.size() > 100) scene.Destroy(Element());
    }
    // More rects than a round notes one by one.
    void MoveEverything() {
        for (const ObjectId id : elements_) {
            if (GameObject* o = scene.Get(id))
                if (UiRect* rect = o->GetComponent<UiRect>())
                    rect->SetAnchoredPosition(rect->anchoredPosition() + Vec2(1, -1));
        }
    }

    // A fixed seed repeats the same changes on every run with one standard library. The
    // distributions may give other numbers with another library.
    std::mt19937 random_{20261225};
    std::vector<ObjectId> elements_;
    // Goes up and is not reused after a destroy, so the names in failure messages stay unique.
    int made_ = 0;
};

// Objects and components are compared by address, so both nodes must come from the same scene.
void ExpectSameNode(const UiNode& a, const UiNode& b) {
    EXPECT_EQ(a.object, b.object);
    EXPECT_EQ(a.rect, b.rect);
    EXPECT_EQ(a.graphic, b.graphic);
    EXPECT_EQ(a.selectable, b.selectable);
    EXPECT_EQ(a.scrollArea, b.scrollArea);
    EXPECT_EQ(a.group, b.group);
    EXPECT_EQ(a.mask, b.mask);
    EXPECT_EQ(a.parent, b.parent);
    EXPECT_EQ(a.end, b.end);
    EXPECT_EQ(a.layer, b.layer);
    EXPECT_EQ(a.groupNode, b.groupNode);
    EXPECT_EQ(a.groupParent, b.groupParent);
    EXPECT_EQ(a.selectableNode, b.selectableNode);
    EXPECT_EQ(a.scrollNode, b.scrollNode);
    ExpectSameLayout(a, b);
}

TEST(UiCanvasIncremental, FollowsRandomChangesAsAWholeRebuildWould) {
    RandomInterface ui;
    for (int check = 0; check < 150; ++check) {
        for (int k = 0; k < 4; ++k) {
            ui.Change();
            ui.MaybeLook();
        }
        const RandomInterface::Seen followed = ui.Look();
        const RandomInterface::Seen whole = ui.LookAfterAWholeRebuild();
        SCOPED_TRACE(testing::Message() << "check " << check);
        // The loop indexes both snapshots by the same number, so unequal sizes have to end the
        // test here.
        ASSERT_EQ(followed.nodes.size(), whole.nodes.size());
        for (std::size_t n = 0; n < whole.nodes.size(); ++n) {
            // The object's name can be read because no step, and so no destruction, runs between
            // the snapshots and this comparison.
            SCOPED_TRACE(whole.nodes[n].object->name);
            ExpectSameNode(followed.nodes[n], whole.nodes[n]);
            EXPECT_EQ(followed.hits[n], whole.hits[n]);
        }
        ASSERT_EQ(followed.indices, whole.indices);
        // Expectations do not stop the test by themselves. Leaving after the first differing check
        // keeps later ones from burying it under repeats.
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace tw
