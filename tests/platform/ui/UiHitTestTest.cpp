/*
 * Checks which elements the canvas finds under a point and in what order. View groups are tested
 * first: their alpha and flags combine from the outer group down to a leaf. The fixture then lays
 * a full-screen panel over a button and hides it in two ways, by its group and by deactivating it.
 * The remaining tests cover drawing order within and between layers, clipping by masks, elements
 * that let the pointer through, and elements that are moved or destroyed. Points are in pixels
 * with y down, in a 1080 x 1920 window.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiViewGroup.h"

namespace tw {
namespace {

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* o : objects) names.push_back(o->name);
    return names;
}

using Strings = std::vector<std::string>;

TEST(UiViewGroup, EffectiveValuesCombineDownTheTree) {
    struct Group {
        float alpha;
        int interactable, blocks, ignoreParents;  // 0 or 1
    };
    // `leaf` has no group of its own; its expected state comes from the two groups above it.
    // Alphas multiply, as in 0.5 x 0.5 = 0.25, while each flag holds only if it is set in both
    // groups. An inner group that ignores its parents starts afresh, so a hidden outer group does
    // not reach the leaf.
    struct Case {
        const char* name;
        Group outer, inner;
        UiGroupState leaf;
    };
    // clang-format off
    const Case cases[] = {
        {"all on",                {1, 1, 1, 0},    {1, 1, 1, 0},    {1, true, true}},
        {"alphas multiply",       {0.5f, 1, 1, 0}, {0.5f, 1, 1, 0}, {0.25f, true, true}},
        {"hidden outer",          {0, 0, 0, 0},    {1, 1, 1, 0},    {0, false, false}},
        {"inner ignores outer",   {0, 0, 0, 0},    {0.5f, 1, 1, 1}, {0.5f, true, true}},
        {"flags combine apart",   {1, 0, 1, 0},    {1, 1, 0, 0},    {1, false, false}},
    };
    // clang-format on
    for (const Case& c : cases) {
        UiTestScene ui;
        GameObject& outer = ui.Element("outer");
        GameObject& inner = ui.Element("inner", &outer);
        GameObject& leaf = ui.Element("leaf", &inner);
        for (auto [object, g] : {std::pair{&outer, c.outer}, std::pair{&inner, c.inner}}) {
            auto& group = object->AddComponent<UiViewGroup>();
            group.alpha = g.alpha;
            group.interactable = g.interactable != 0;
            group.blocksRaycasts = g.blocks != 0;
            group.ignoreParentGroups = g.ignoreParents != 0;
        }
        // The state is asked for right after the groups' fields are written, with no frame stepped
        // in between.
        const UiGroupState state = ui.scene.ui().GroupStateOf(*leaf.GetComponent<UiRect>());
        EXPECT_FLOAT_EQ(state.alpha, c.leaf.alpha) << c.name;
        EXPECT_EQ(state.interactable, c.leaf.interactable) << c.name;
        EXPECT_EQ(state.blocksRaycasts, c.leaf.blocksRaycasts) << c.name;
    }
}

// A HUD button with a full-screen panel drawn over it, as the window manager keeps them.
class PanelOverButton : public ::testing::Test {
protected:
    PanelOverButton() {
        button.AddComponent<UiImage>();
        button.AddComponent<UiButton>();
        panel.GetComponent<UiRect>()->Stretch();
        panel.AddComponent<UiImage>();  // the panel's background
        group = &panel.AddComponent<UiViewGroup>();
        // This button has no image, and it covers the window's top-right corner, x 1000..1080 and
        // y 0..80.
        ui.Element("closeButton", &panel, Vec2(1, 1), Vec2(80, 80)).AddComponent<UiButton>();
    }
    UiTestScene ui;
    GameObject& button = ui.Element("hudButton", nullptr, Vec2(0.5f), Vec2(200, 100));
    // Made after the button, so it is the later sibling and lies in front of it.
    GameObject& panel = ui.Element("panel");
    // Set in the constructor body, once the panel has its group.
    UiViewGroup* group = nullptr;
    Vec2 at = Vec2(540, 960);
};

TEST_F(PanelOverButton, ShownPanelCatchesThePointerFirst) {
    EXPECT_EQ(Names(ui.scene.ui().HitTest(at)), (Strings{"panel", "hudButton"}));
}

TEST_F(PanelOverButton, HiddenPanelIsNotFound) {
    group->SetShown(false);
    EXPECT_EQ(Names(ui.scene.ui().HitTest(at)), (Strings{"hudButton"}));
    // The second point shows that hiding the group also takes its child out of the hit test, not
    // just the panel's own image.
    EXPECT_FALSE(ui.scene.ui().IsPointerOverUi(Vec2(1040, 40)));  // where only its close button is
}

TEST_F(PanelOverButton, InactivePanelIsNotFoundAndReturnsWhenActivated) {
    panel.SetActive(false);
    EXPECT_EQ(Names(ui.scene.ui().HitTest(at)), (Strings{"hudButton"}));
    panel.SetActive(true);
    EXPECT_EQ(Names(ui.scene.ui().HitTest(at)), (Strings{"panel", "hudButton"}));
}

TEST(UiHitTest, FrontToBackFollowsSiblingOrderChildrenAndLayers) {
    UiTestScene ui;
    GameObject& a = ui.Element("a");
    a.AddComponent<UiImage>();
    ui.Element("aChild", &a).AddComponent<UiLabel>();
    ui.Element("b").AddComponent<UiImage>();
    const Vec2 at(540, 960);
    // A later sibling lies in front of an earlier one, and a child in front of its parent: `b`,
    // then `aChild`, then `a`.
    EXPECT_EQ(Names(ui.scene.ui().HitTest(at)), (Strings{"b", "aChild", "a"}));

    // Moving `a` behind `b` in the child list brings it to the front, and its child comes along.
    a.transform().SetSiblingIndex(1);
    EXPECT_EQ(Names(ui.scene.ui().HitTest(at)), (Strings{"aChild", "a", "b"}));

    GameObject& popups = ui.scene.ui().CreateLayer("popups", 5);
    ui.layer->GetComponent<UiScaler>()->SetSortOrder(10);  // the first layer now draws on top
    // `popup` is the newest element, but its layer has order 5 against 10, so it is found last:
    // layer order outranks anything inside a layer.
    ui.Element("popup", &popups).AddComponent<UiImage>();
    EXPECT_EQ(Names(ui.scene.ui().HitTest(at)), (Strings{"aChild", "a", "b", "popup"}));
}

TEST(UiHitTest, OnlyElementsThatCatchThePointerInsideTheirMasksAreFound) {
    UiTestScene ui;
    // Covers x 440..640 and y 860..1060. It has a mask but no image, so it clips its children
    // without being found itself.
    GameObject& viewport = ui.Element("viewport", nullptr, Vec2(0.5f), Vec2(200, 200));
    viewport.AddComponent<UiMask>();
    ui.Element("inside", &viewport, Vec2(0.5f), Vec2(100, 100)).AddComponent<UiImage>();
    // Anchored to the viewport's bottom edge at y 1060 and pushed 100 down, it covers y 960..1160.
    // Its upper half is inside the mask.
    GameObject& spilling =
        ui.Element("spilling", &viewport, Vec2(0.5f, 0), Vec2(100, 200), Vec2(0, -100));
    spilling.AddComponent<UiImage>();
    ui.Element("passThrough", nullptr, Vec2(0.5f), Vec2(100, 100))
        .AddComponent<UiImage>()
        .raycastTarget = false;
    GameObject& switchedOff = ui.Element("switchedOff", nullptr, Vec2(0.5f), Vec2(100, 100));
    switchedOff.AddComponent<UiImage>().SetEnabled(false);
    ui.Element("plain");  // a rect alone catches nothing

    // The point lies on the top edge of `spilling`, which counts as inside. The two elements made
    // next also cover this point but are left out: one is no raycast target, the other's image is
    // disabled.
    EXPECT_EQ(Names(ui.scene.ui().HitTest(Vec2(540, 960))), (Strings{"spilling", "inside"}));
    // Half of `spilling` hangs below the viewport: there it is clipped away.
    EXPECT_EQ(Names(ui.scene.ui().HitTest(Vec2(540, 1090))), Strings{});
    // 1050 is above the mask's edge at 1060 but below `inside`, which ends at 1010.
    EXPECT_EQ(Names(ui.scene.ui().HitTest(Vec2(540, 1050))), (Strings{"spilling"}));
}

TEST(UiHitTest, DestroyedAndReparentedElementsAreSeenAtOnce) {
    UiTestScene ui;
    GameObject& left = ui.Element("left", nullptr, Vec2(0, 0.5f), Vec2(200, 200));
    GameObject& right = ui.Element("right", nullptr, Vec2(1, 0.5f), Vec2(200, 200));
    GameObject& item = ui.Element("item", &left);
    item.AddComponent<UiImage>();
    EXPECT_TRUE(ui.scene.ui().IsPointerOverUi(Vec2(100, 960)));
    // With false the item keeps its own anchors and offset, so it lands in the middle of the new
    // parent. Neither panel has an image, so the item alone decides these answers.
    item.transform().SetParent(&right.transform(), false);
    EXPECT_FALSE(ui.scene.ui().IsPointerOverUi(Vec2(100, 960)));
    EXPECT_TRUE(ui.scene.ui().IsPointerOverUi(Vec2(980, 960)));
    ui.scene.Destroy(item);
    ui.scene.Step(1.0f / 60);
    EXPECT_FALSE(ui.scene.ui().IsPointerOverUi(Vec2(980, 960)));
}

}  // namespace
}  // namespace tw
