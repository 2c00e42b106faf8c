/*
 * Checks the path from a window size to the boxes of the elements: the scaler turns pixels into
 * layout units, anchors, pivot, position and size give a box in those units, and the screen box is
 * the same box in pixels with y turned over. Later tests scale a parent, place a pivot directly
 * and resize the window. The last test compares partial layout with a full one: it changes a
 * laid-out tree, records nodes and hits, forces a whole pass and expects both records to agree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ExpectSameLayout.h"
#include "UiTestScene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/UiScaler.h"

namespace tw {
namespace {

// The tolerance absorbs float rounding in the hand-computed values. The comparison of partial and
// whole layout does without it.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// A portrait layout made for 1080 x 1920 on a half-size phone and on a square window.
TEST(UiScaler, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
        Vec2 canvas;  // the window in layout units
    };
    // The scale is (width / 1080)^(1 - match) x (height / 1920)^match. For the square window the
    // ratios are 0.925926 and 0.520833; at match 0.5 the scale is the root of their product,
    // 0.694444, and 1000 / 0.694444 gives a canvas of 1440. On the half-size phone both ratios are
    // 0.5, so match makes no difference.
    const Case cases[] = {
        {{540, 960}, 0.0f, 0.5f, {1080, 1920}},
        {{540, 960}, 0.5f, 0.5f, {1080, 1920}},
        {{540, 960}, 1.0f, 0.5f, {1080, 1920}},
        {{1000, 1000}, 0.0f, 1000.0f / 1080, {1080, 1080}},
        {{1000, 1000}, 0.5f, 0.694444f, {1440, 1440}},
        {{1000, 1000}, 1.0f, 1000.0f / 1920, {1920, 1920}},
    };
    for (const Case& c : cases) {
        UiTestScene ui(c.screen);
        auto& scaler = *ui.layer->GetComponent<UiScaler>();
        scaler.SetMatchWidthOrHeight(c.match);
        const std::string what = std::to_string(c.screen.x) + " match " + std::to_string(c.match);
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.scale, 1e-5f) << what;
        ExpectNear(ui.layer->GetComponent<UiRect>()->CanvasBox().Size(), c.canvas, what);
        ExpectNear(ui.layer->GetComponent<UiRect>()->ScreenBox().Size(), c.screen, what);
    }
}

TEST(UiScaler, EmptyWindowKeepsTheLayoutFinite) {
    // An empty window has ratios of zero, and the canvas size is the window divided by the scale.
    // A scale of exactly 1 keeps that division finite.
    EXPECT_EQ(UiScaler::ScaleFactor(Vec2(0, 0), Vec2(1080, 1920), 0.5f), 1.0f);
}

TEST(UiRect, AnchorsPivotPositionAndSizeGiveTheRect) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        UiBox canvas;  // layout units, y up, in a 1080 x 1920 layer
        UiBox screen;  // pixels, y down, on a 540 x 960 window
    };
    // clang-format off
    const Case cases[] = {
        {"centred",              {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0},    {200, 100},
         {{440, 910}, {640, 1010}},  {{220, 455}, {320, 505}}},
        {"top-left corner",      {0, 1},     {0, 1},     {0, 1},     {50, -40}, {300, 200},
         {{50, 1680}, {350, 1880}},  {{25, 20}, {175, 120}}},
        {"stretched with inset", {0, 0},     {1, 1},     {.5f, .5f}, {0, 0},    {-100, -200},
         {{50, 100}, {1030, 1820}},  {{25, 50}, {515, 910}}},
        {"bottom strip",         {0, 0},     {1, 0},     {.5f, 0},   {0, 30},   {0, 150},
         {{0, 30}, {1080, 180}},     {{0, 870}, {540, 945}}},
        {"bottom-right pivot",   {1, 0},     {1, 0},     {1, 0},     {-10, 10}, {100, 100},
         {{970, 10}, {1070, 110}},   {{485, 905}, {535, 955}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        UiTestScene ui(Vec2(540, 960));
        // Made without the Element helper, so the rect's values come from the setters below and
        // not from the helper's arguments.
        auto& rect = ui.scene.CreateObject(c.name, ui.layer).AddComponent<UiRect>();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.position);
        rect.SetSizeDelta(c.sizeDelta);
        ExpectNear(rect.CanvasBox().min, c.canvas.min, c.name);
        ExpectNear(rect.CanvasBox().max, c.canvas.max, c.name);
        ExpectNear(rect.ScreenBox().min, c.screen.min, c.name);
        ExpectNear(rect.ScreenBox().max, c.screen.max, c.name);
    }
}

TEST(UiRect, ChildrenFollowTheirParentsRectAndScale) {
    UiTestScene ui;
    GameObject& parent = ui.Element("parent", nullptr, Vec2(0.5f), Vec2(200, 100));
    auto& lowerHalf = ui.scene.CreateObject("lowerHalf", &parent).AddComponent<UiRect>();
    lowerHalf.SetAnchors(Vec2(0, 0), Vec2(1, 0.5f));
    lowerHalf.SetSizeDelta(Vec2(0));
    GameObject& corner = ui.Element("corner", &parent, Vec2(1, 1), Vec2(10, 10));
    // With its lower left corner as pivot, the rect hangs outside the parent's top-right corner,
    // from (640, 1010) to (650, 1020) before scaling.
    corner.GetComponent<UiRect>()->SetPivot(Vec2(0, 0));
    ExpectNear(lowerHalf.CanvasBox().min, {440, 910}, "lower half");
    ExpectNear(lowerHalf.CanvasBox().max, {640, 960}, "lower half");

    // The parent's pivot is at (540, 960). Doubling distances from it takes the parent's corner
    // (640, 1010) to (740, 1060), and the 10 x 10 child becomes 20 x 20.
    parent.GetComponent<UiRect>()->SetScale(Vec2(2));  // about the parent's pivot, children too
    ExpectNear(parent.GetComponent<UiRect>()->CanvasBox().min, {340, 860}, "scaled parent");
    ExpectNear(corner.GetComponent<UiRect>()->CanvasBox().min, {740, 1060}, "scaled child");
    ExpectNear(corner.GetComponent<UiRect>()->CanvasBox().max, {760, 1080}, "scaled child");
}

TEST(UiRect, SettingThePositionMovesThePivotThere) {
    // On this window one layout unit is half a pixel, so a position taken for pixels would not
    // pass.
    UiTestScene ui(Vec2(540, 960));
    GameObject& parent = ui.Element("parent", nullptr, Vec2(0, 1), Vec2(400, 400), Vec2(100, -100));
    parent.GetComponent<UiRect>()->SetScale(Vec2(0.5f));
    auto& rect = *ui.Element("child", &parent, Vec2(0.25f), Vec2(50, 50)).GetComponent<UiRect>();
    rect.SetPosition(Vec2(300, 700));
    ExpectNear(rect.Position(), {300, 700}, "pivot");
    // The parent's scale of 0.5 makes the child 25 x 25 on the canvas, and the pivot lies a
    // quarter of that from its corner.
    ExpectNear(rect.CanvasBox().min, {300 - 6.25f, 700 - 6.25f}, "corner");  // 50 x 0.5 x 0.25
}

TEST(UiRect, WindowResizeLaysOutAgain) {
    UiTestScene ui(Vec2(1080, 1920));
    auto& rect = *ui.Element("r", nullptr, Vec2(1, 1), Vec2(100, 100)).GetComponent<UiRect>();
    ExpectNear(rect.ScreenBox().min, {980, 0}, "before");
    // Only the input's window size is written and no frame is stepped: reading the box is enough
    // to get the new layout. At half scale the rect is 50 pixels wide, so it starts at 540 - 50 =
    // 490.
    ui.scene.input().screenSize = Vec2(540, 960);
    ExpectNear(rect.ScreenBox().min, {490, 0}, "after");
}

// A panel with a clipped list of rows over a HUD layer of another scale; the
// rects are named for the changes below.
class RectTree {
public:
    RectTree() {
        GameObject& panel = Add("panel", nullptr, Vec2(0.5f), Vec2(800, 1200));
        Rect("panel").SetScale(Vec2(0.9f));
        GameObject& list = Add("list", &panel, Vec2(0.5f), Vec2(700, 1000));
        list.AddComponent<UiMask>();
        for (int r = 0; r < 3; ++r) {
            const std::string row = "row" + std::to_string(r);
            // Row tops lie 100, 520 and 940 below the list's top. The list is 1000 high, so the
            // last row shows 60 of its 150 units and its centre is masked until a case moves it
            // up.
            GameObject& o = Add(row, &list, Vec2(0.5f, 1), Vec2(650, 150), Vec2(0, -100 - 420 * r));
            Add(row + "/icon", &o, Vec2(0.1f, 0.5f), Vec2(100, 100));
            Add(row + "/price", &o, Vec2(0.8f, 0.5f), Vec2(200, 60));
        }
        Add("close", &panel, Vec2(1, 1), Vec2(80, 80));
        GameObject& hud = ui.scene.ui().CreateLayer("hud", 5);
        // Another reference size gives this layer a scale near 0.36 instead of 0.5, so a rect laid
        // out with the wrong layer's scale gets a different box.
        hud.GetComponent<UiScaler>()->SetReferenceResolution(Vec2(1500, 2668));
        hud.GetComponent<UiScaler>()->SetMatchWidthOrHeight(0.3f);
        GameObject& bar = Add("topbar", &hud, Vec2(0.5f, 1), Vec2(1400, 200), Vec2(0, -20));
        Add("money", &bar, Vec2(0.3f, 0.5f), Vec2(300, 90));
    }

    // Works only for names registered through Add; at() throws for others, such as the `new`
    // elements that some cases make. The slash in `row1/icon` is part of the name, not a path.
    UiRect& Rect(const std::string& name) { return *rects_.at(name); }
    GameObject& Object(const std::string& name) { return Rect(name).gameObject(); }
    // Each followed by a look, so the next change meets a laid-out tree.
    void Hide(const std::string& name) {
        Object(name).SetActive(false);
        Take();
    }
    // Takes no look, so what follows still meets the change pending.
    void Show(const std::string& name) { Object(name).SetActive(true); }
    void Move(const std::string& name, const std::string& under) {
        Object(name).transform().SetParent(&Object(under).transform(), false);
    }

    // Every node's layout, and what the pointer finds at each node's centre.
    struct LaidOut {
        std::vector<UiNode> nodes;
        std::vector<std::vector<const GameObject*>> hits;
    };
    // The nodes are copied, so a record keeps its values while the tree is laid out again for the
    // next one.
    LaidOut Take() {
        LaidOut out;
        out.nodes = ui.scene.ui().Nodes();
        for (const UiNode& node : out.nodes) {
            const std::vector<GameObject*> hits = ui.scene.ui().HitTest(node.screenBox.Center());
            out.hits.emplace_back(hits.begin(), hits.end());
        }
        return out;
    }
    // A window size change lays everything out again.
    LaidOut TakeAfterAWholePass() {
        const Vec2 screen = ui.scene.input().screenSize;
        ui.scene.input().screenSize = screen + Vec2(1);
        // This look is needed between the two size changes. Without it the size would be back at
        // its old value before the canvas saw it differ, and no whole pass would run.
        ui.scene.ui().Nodes();
        ui.scene.input().screenSize = screen;
        return Take();
    }

    UiTestScene ui{Vec2(540, 960)};

private:
    GameObject& Add(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 size,
                    Vec2 position = Vec2(0.0f)) {
        GameObject& o = ui.Element(name, parent, anchor, size, position);
        o.AddComponent<UiImage>();
        // The pointer stays usable while the object is hidden or moved, which the cases rely on
        // when they change a rect under a hidden list.
        rects_[name] = o.GetComponent<UiRect>();
        return o;
    }
    std::map<std::string, UiRect*> rects_;
};

// Only the changed rects and what lies under them are laid out again; the
// result must be what a whole pass gives, bit for bit, and the hit test must
// follow.
TEST(UiRect, ChangedRectsLayOutAsAWholePassWould) {
    using Change = std::function<void(RectTree&)>;
    // The returned change captures its arguments by value, as it runs long after this call has
    // ended. Offsets are added to the current position, so repeated moves add up.
    const auto move = [](const char* name, Vec2 by) {
        return [=](RectTree& t) {
            UiRect& r = t.Rect(name);
            r.SetAnchoredPosition(r.anchoredPosition() + by);
        };
    };
    const auto grow = [](const char* name, Vec2 by) {
        return [=](RectTree& t) { t.Rect(name).SetSizeDelta(t.Rect(name).sizeDelta() + by); };
    };
    struct Case {
        const char* what;
        std::vector<Change> changes;
    };
    std::vector<Change> many;
    // Twenty moves of one unit each for two rects in different layers, taken in turn.
    for (int k = 0; k < 40; ++k) many.push_back(move(k % 2 == 0 ? "row1/icon" : "money", Vec2(1)));
    const std::vector<Case> cases = {
        {"a leaf", {move("row0/price", Vec2(-30, 7))}},
        {"a parent, then its child",
         {move("panel", Vec2(120, 35)), grow("row1", Vec2(0, 90)), move("row1/icon", Vec2(3))}},
        {"a child, then its parent",
         {move("row2/price", Vec2(0, 300)), [](RectTree& t) { t.Rect("list").Stretch(25); }}},
        {"siblings in reverse order", {move("close", Vec2(-5)), move("row2", Vec2(0, 900))}},
        {"a rect moved into view of the mask, one in each layer",
         {move("row2", Vec2(0, 700)), grow("topbar", Vec2(-100, 40))}},
        {"the same rect twice", {move("money", Vec2(10)), move("money", Vec2(-4, 2))}},
        {"two rects changed forty times", many},
        // The tree rebuilt: what kept its place keeps its layout, the rest is laid out.
        {"a row shown again",
         {[](RectTree& t) { t.Hide("row1"); }, [](RectTree& t) { t.Show("row1"); }}},
        {"a row moved to the HUD", {[](RectTree& t) { t.Move("row0", "topbar"); }}},
        {"a row given a mask", {[](RectTree& t) { t.Object("row2").AddComponent<UiMask>(); }}},
        {"rows re-ordered, one made", {[](RectTree& t) {
             t.Object("row2").transform().SetSiblingIndex(0);
             t.ui.Element("new", &t.Object("row1"), Vec2(0.3f), Vec2(40));
         }}},
        {"a row moved while its list was hidden",
         {[](RectTree& t) { t.Hide("list"); }, move("row1", Vec2(0, 55)),
          [](RectTree& t) { t.Show("list"); }}},
        {"a rect moved while the tree waits for a rebuild",
         {[](RectTree& t) { t.Object("close").SetActive(false); }, move("row0", Vec2(9, 0))}},
        // Only the changed layer is collected again; the other keeps its nodes and notes.
        {"a HUD rect moved, then a row hidden",
         {move("money", Vec2(7, -3)), [](RectTree& t) { t.Hide("row1"); }}},
        {"a row moved, then the HUD's money hidden",
         {move("row0", Vec2(0, 20)), [](RectTree& t) { t.Hide("money"); }}},
        {"both layers changed at once", {[](RectTree& t) {
             // Deactivated directly and not with Hide, which would take a look and so split this
             // into two separate updates.
             t.Object("money").SetActive(false);
             t.ui.Element("new", &t.Object("list"), Vec2(0.5f), Vec2(300));
         }}},
        {"a rect moved, then the tree rebuilt before a look",
         {move("row0/icon", Vec2(5)), [](RectTree& t) { t.Object("close").SetActive(false); }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTree t;
        // Gives the changes a finished layout to start from; otherwise the first look after them
        // would lay out everything anyway.
        t.Take();
        for (const Change& change : c.changes) change(t);
        const RectTree::LaidOut changed = t.Take();
        for (const UiNode& node : changed.nodes) {
            // The rect's own answer must match the node it belongs to, also after a rebuild has
            // given nodes new places.
            EXPECT_EQ(node.rect->ScreenBox(), node.screenBox)
                << node.object->name;  // found by its rect
        }
        const RectTree::LaidOut whole = t.TakeAfterAWholePass();
        // Stops the test on a mismatch, because the loop below uses one index for both records.
        ASSERT_EQ(changed.nodes.size(), whole.nodes.size());
        for (std::size_t n = 0; n < whole.nodes.size(); ++n) {
            SCOPED_TRACE(whole.nodes[n].object->name);
            ExpectSameLayout(changed.nodes[n], whole.nodes[n]);
            EXPECT_EQ(changed.hits[n], whole.hits[n]);
        }
    }
}

}  // namespace
}  // namespace tw
