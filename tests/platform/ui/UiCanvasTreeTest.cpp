/*
 * Checks that the canvas notices changes to its element tree and ignores changes made outside it.
 * The first test takes a fresh pair of panels per case, applies one change and compares the
 * front-to-back names found at the centre of either panel. The second works through the canvas's
 * structure version: a run of changes to objects outside the interface must leave the number as it
 * was, and one change to an element must move it. Both rely on the hit test made while the panels
 * are set up, since only a tree that already exists can go stale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/UiImage.h"

namespace tw {
namespace {

using Strings = std::vector<std::string>;

// Two image panels, left and right, an image `item` on the left one and a
// factory object with a child beside the interface. The tree is built and
// laid out before each change, so a change the canvas misses shows as a
// stale answer.
class TwoPanels {
public:
    TwoPanels() {
        left.AddComponent<UiImage>();
        right.AddComponent<UiImage>();
        item.AddComponent<UiImage>();
        ui.scene.CreateObject("model", &worker);
        EXPECT_EQ(At(kLeft), (Strings{"item", "left"}));
    }

    // Names come in the order the hit test gives them, frontmost first, so a comparison checks
    // drawing order as well as presence.
    Strings At(Vec2 point) {
        Strings names;
        for (const GameObject* o : ui.scene.ui().HitTest(point)) names.push_back(o->name);
        return names;
    }

    // Centres of the two panels in pixels, y down: the left one covers x 0..200 and the right one
    // x 880..1080, both y 860..1060. An item centred in either panel lies under the same point.
    static inline const Vec2 kLeft{100, 960};
    static inline const Vec2 kRight{980, 960};
    UiTestScene ui;
    GameObject& left = ui.Element("left", nullptr, Vec2(0, 0.5f), Vec2(200, 200));
    GameObject& right = ui.Element("right", nullptr, Vec2(1, 0.5f), Vec2(200, 200));
    GameObject& item = ui.Element("item", &left);
    GameObject& worker = ui.scene.CreateObject("worker");
};

TEST(UiCanvasTree, SeesEveryChangeOfItsElements) {
    struct Case {
        const char* change;
        std::function<void(TwoPanels&)> apply;
        Strings left, right;
    };
    const std::vector<Case> cases = {
        {"moved to the other panel",
         [](TwoPanels& t) { t.item.transform().SetParent(&t.right.transform(), false); },
         {"left"},
         {"item", "right"}},
        {"moved under a factory object",
         [](TwoPanels& t) { t.item.transform().SetParent(&t.worker.transform(), false); },
         {"left"},
         {"right"}},
        {"put behind its parent's later child",
         [](TwoPanels& t) {
             // This look lays out the tree with `cover` in it, so the sibling change below is the
             // only thing left for the canvas to notice.
             GameObject& cover = t.ui.Element("cover", &t.left);
             cover.AddComponent<UiImage>();
             EXPECT_EQ(t.At(TwoPanels::kLeft), (Strings{"cover", "item", "left"}));
             // `item` was made first and has index 0; index 1 puts it after `cover`. Later
             // siblings are drawn in front, so `item` is now found first.
             t.item.transform().SetSiblingIndex(1);
         },
         {"item", "cover", "left"},
         {"right"}},
        {"created",
         [](TwoPanels& t) { t.ui.Element("new", &t.right).AddComponent<UiImage>(); },
         {"item", "left"},
         {"new", "right"}},
        {"destroyed",
         [](TwoPanels& t) {
             t.ui.scene.Destroy(t.item);
             t.ui.scene.Step(1.0f / 60);
         },
         {"left"},
         {"right"}},
        {"deactivated", [](TwoPanels& t) { t.item.SetActive(false); }, {"left"}, {"right"}},
        {"activated again",
         [](TwoPanels& t) {
             t.item.SetActive(false);
             EXPECT_EQ(t.At(TwoPanels::kLeft), Strings{"left"});
             t.item.SetActive(true);
         },
         {"item", "left"},
         {"right"}},
        {"a rect given an image",
         [](TwoPanels& t) {
             GameObject& plain = t.ui.Element("plain", &t.right);
             EXPECT_EQ(t.At(TwoPanels::kRight), Strings{"right"});  // in the tree, catching nothing
             plain.AddComponent<UiImage>();
         },
         {"item", "left"},
         {"plain", "right"}},
        {"a plain object holding an element, moved into a panel, then given a rect",
         [](TwoPanels& t) {
             GameObject& holder = t.ui.scene.CreateObject("holder", &t.worker);
             t.ui.Element("held", &holder).AddComponent<UiImage>();
             holder.transform().SetParent(&t.right.transform(), false);
             EXPECT_EQ(t.At(TwoPanels::kRight),
                       Strings{"right"});  // no rect: nothing under it is laid out
             // The holder already sits in the panel, so no parent changes here: the new component
             // alone has to bring `held` into the layout.
             holder.AddComponent<UiRect>().Stretch();
         },
         {"item", "left"},
         {"held", "right"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new scene per case keeps one change from hiding or causing the effect of another.
        TwoPanels t;
        c.apply(t);
        EXPECT_EQ(t.At(TwoPanels::kLeft), c.left);
        EXPECT_EQ(t.At(TwoPanels::kRight), c.right);
    }
}

// Workers and bodies change parent all the time; the interface must not pay for it.
TEST(UiCanvasTree, ChangesOutsideTheInterfaceLeaveTheTreeAlone) {
    TwoPanels t;
    UiTestScene& ui = t.ui;
    GameObject& worker = t.worker;
    GameObject& item = t.item;
    UiCanvas& canvas = ui.scene.ui();
    const std::uint64_t before = canvas.structureVersion();
    GameObject& other = ui.scene.CreateObject("other");
    worker.transform().SetParent(&other.transform(), true);
    ui.scene.CreateObject("part", &worker).transform().SetSiblingIndex(0);
    worker.SetActive(false);
    worker.SetActive(true);
    // `worker` was moved under `other` above, so neither reference is used from here on.
    ui.scene.Destroy(other);
    ui.scene.Step(1.0f / 60);
    EXPECT_EQ(canvas.structureVersion(), before);
    EXPECT_EQ(t.At(TwoPanels::kLeft), (Strings{"item", "left"}));

    // `item` is the only child of `left` and already has index 0. The version is still expected to
    // move, which shows that the equality above does not come from a counter that stands still.
    item.transform().SetSiblingIndex(0);
    EXPECT_NE(canvas.structureVersion(), before);
}

}  // namespace
}  // namespace tw
