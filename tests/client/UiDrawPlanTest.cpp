/*
 * Builds small interface trees in a real scene and checks the flat list of draw items the plan
 * makes of them. Tests set up objects through the fixture, step the scene when input or a tween
 * must take effect, then rebuild the plan and read its boxes, order, opacity and state. Layouts
 * are written in layer units with y upwards, while the expected boxes are in points with y
 * downwards from the window's top. The plan does not follow the scene by itself, so a change shows
 * only after another build.
 */
#include <gtest/gtest.h>

#include "UiDrawPlan.h"
#include "platform/input/InputState.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/UiViewGroup.h"

namespace tw {
namespace {

using Kind = UiDrawItem::Kind;

// A 1080 x 1920 layout on a 540 x 960 window: half a pixel per layer unit.
class UiDrawPlanTest : public ::testing::Test {
protected:
    UiDrawPlanTest() {
        scene.input().screenSize = Vec2(540, 960);
        layer = &scene.ui().CreateLayer("layer");
    }

    // A null parent means the fixture's layer. Size and position are in layer units, so on this
    // window they come out halved in pixels.
    GameObject& Element(GameObject* parent, Vec2 anchor, Vec2 size, Vec2 position = Vec2(0)) {
        GameObject& object = scene.CreateObject("element", parent != nullptr ? parent : layer);
        object.AddComponent<UiRect>().Place(anchor, size, position);
        return object;
    }
    UiImage& Image(GameObject* parent, Vec2 anchor, Vec2 size, Vec2 position = Vec2(0)) {
        return Element(parent, anchor, size, position).AddComponent<UiImage>();
    }
    // Rebuilds the shared plan and hands out its own list, not a copy. Later calls change what an
    // earlier reference shows, so a value to be compared across builds, such as a box, must be
    // copied first.
    const std::vector<UiDrawItem>& Plan(float pointsPerPixel = 1.0f) {
        plan.Build(scene, pointsPerPixel);
        return plan.items();
    }
    // The scene steps before the input frame is ended, so a press or release made just before this
    // call is still there for the controls to see.
    void Frame() {
        scene.Step(1.0f / 60.0f);
        scene.input().EndFrame();
    }

    Scene scene;
    GameObject* layer = nullptr;
    // Tests build this same plan repeatedly, so a build must leave no items or flags over from the
    // one before.
    UiDrawPlan plan;
};

TEST_F(UiDrawPlanTest, PlacesElementsUnderTheScalerInPoints) {
    // 200 x 100 units at the top-right corner, 40 units in from each edge.
    Image(nullptr, Vec2(1, 1), Vec2(200, 100), Vec2(-40, -40));
    for (const float ppp : {1.0f, 0.5f}) {  // a high-density screen has two pixels a point
        const auto& items = Plan(ppp);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].kind, Kind::Image);
        // The 40 units are 20 pixels: the right edge is at 540 - 20 = 520 and the top at 20. The
        // size halves to 100 x 50, giving 420 to 520 across and 20 to 70 down, and the point scale
        // then applies to both corners.
        EXPECT_EQ(items[0].box, (UiBox{Vec2(420, 20) * ppp, Vec2(520, 70) * ppp}));
        EXPECT_FLOAT_EQ(items[0].unitPoints, 0.5f * ppp);
    }
}

TEST_F(UiDrawPlanTest, OpacityMultipliesDownTheGroupsAndHiddenGroupsDrawNothing) {
    GameObject& outer = Element(nullptr, Vec2(0.5f), Vec2(600));
    outer.AddComponent<UiViewGroup>().alpha = 0.5f;
    GameObject& inner = Element(&outer, Vec2(0.5f), Vec2(400));
    UiViewGroup& innerGroup = inner.AddComponent<UiViewGroup>();
    innerGroup.alpha = 0.5f;
    inner.AddComponent<UiImage>();
    Image(&inner, Vec2(0.5f), Vec2(100));
    ASSERT_EQ(Plan().size(), 2u);
    // Both images, the one on the inner group's own object and the one on its child, get 0.5 * 0.5
    // = 0.25.
    EXPECT_FLOAT_EQ(plan.items()[0].alpha, 0.25f);
    EXPECT_FLOAT_EQ(plan.items()[1].alpha, 0.25f);
    innerGroup.ignoreParentGroups = true;
    // Cut off from the outer group, the child keeps only the inner group's 0.5.
    EXPECT_FLOAT_EQ(Plan()[1].alpha, 0.5f);
    outer.GetComponent<UiViewGroup>()->SetShown(false);
    // The inner group has to listen to its parents again, or the hidden outer group would not
    // reach it.
    innerGroup.ignoreParentGroups = false;
    EXPECT_TRUE(Plan().empty());
}

// An opaque plain rectangle over the whole window hides what is under it.
TEST_F(UiDrawPlanTest, AnOpaqueFullWindowRectangleHidesWhatIsUnderIt) {
    Image(nullptr, Vec2(0.5f), Vec2(300));
    GameObject& top = scene.ui().CreateLayer("top", 5);
    GameObject& cover = Element(&top, Vec2(0.5f), Vec2(0));
    // Anchors at opposite corners with a zero size stretch the element over the whole layer.
    cover.GetComponent<UiRect>()->SetAnchors(Vec2(0), Vec2(1));
    UiImage& shade = cover.AddComponent<UiImage>();
    Image(&top, Vec2(0.5f), Vec2(100));
    // Three images exist; the one on the lower layer is dropped, leaving the cover and the image
    // above it.
    ASSERT_EQ(Plan().size(), 2u);
    EXPECT_TRUE(plan.CoversScene());
    EXPECT_EQ(plan.items()[0].graphic, &shade);
    struct Case {
        const char* what;
        float alpha;
        const char* picture;
    };
    // Either change alone must bring the lower image back, so each case sets both the opacity and
    // the picture.
    for (const Case& c : {Case{"see-through", 0.96f, ""}, Case{"a picture", 1.0f, "panel"}}) {
        shade.color.w = c.alpha;
        shade.picture = c.picture;
        EXPECT_EQ(Plan().size(), 3u) << c.what;
        EXPECT_FALSE(plan.CoversScene()) << c.what;
    }
    // Colour and picture are made opaque and plain again, so that only the size can stop the cover
    // from counting.
    shade.color.w = 1.0f;
    shade.picture = "";
    cover.GetComponent<UiRect>()->SetSizeDelta(Vec2(-2, 0));  // a pixel short of each edge
    // The comma operator rebuilds the plan first and then asks the question of the new build.
    EXPECT_FALSE((Plan(), plan.CoversScene()));
}

TEST_F(UiDrawPlanTest, DrawsParentsFirstAndLaterSiblingsOver) {
    UiImage& back = Image(nullptr, Vec2(0.5f), Vec2(500));
    UiImage& child = Image(&back.gameObject(), Vec2(0.5f), Vec2(100));
    UiImage& front = Image(nullptr, Vec2(0.5f), Vec2(300));
    GameObject& top = scene.ui().CreateLayer("top", 5);
    UiImage& overlay = Image(&top, Vec2(0.5f), Vec2(50));
    const auto& items = Plan();
    // The child comes before the front image, so the walk finishes a parent's subtree before going
    // on to the next sibling. The layer made with order 5 comes after the whole first layer.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].graphic, &back);
    EXPECT_EQ(items[1].graphic, &child);
    EXPECT_EQ(items[2].graphic, &front);
    EXPECT_EQ(items[3].graphic, &overlay);
}

TEST_F(UiDrawPlanTest, APressedButtonSqueezesItsSubtreeAndADisabledOneGreysIt) {
    UiImage& face = Image(nullptr, Vec2(0.5f), Vec2(400, 200));
    UiButton& button = face.gameObject().AddComponent<UiButton>();
    UiLabel& text = Element(&face.gameObject(), Vec2(0.5f), Vec2(200, 100)).AddComponent<UiLabel>();
    // Boxes at rest are copied out here, because the builds below overwrite the plan's items.
    const UiBox faceBox = Plan()[0].box;
    const UiBox textBox = plan.items()[1].box;
    EXPECT_FALSE(plan.items()[0].pressed);

    // The window's centre, inside the face, which covers x 170 to 370 and y 430 to 530 in pixels.
    scene.input().PressPointer(Vec2(270, 480));
    Frame();
    ASSERT_TRUE(button.pressed());
    const auto& held = Plan();
    ASSERT_EQ(held.size(), 2u);
    for (const UiDrawItem& item : held) EXPECT_TRUE(item.pressed);
    const float k = UiDrawPlan::kPressedScale;
    EXPECT_FLOAT_EQ(held[0].box.Size().x, faceBox.Size().x * k);
    EXPECT_FLOAT_EQ(held[1].box.Size().y, textBox.Size().y * k);
    // The squeeze is about the button's centre. The text is centred on the same point, so it
    // shrinks without moving.
    EXPECT_EQ(held[1].box.Center(), textBox.Center());
    EXPECT_EQ(held[1].graphic, &text);
    scene.input().ReleasePointer(Vec2(270, 480));
    Frame();
    EXPECT_FALSE(Plan()[0].pressed);

    for (const UiDrawItem& item : Plan()) EXPECT_FALSE(item.disabled);
    button.interactable = false;
    for (const UiDrawItem& item : Plan()) EXPECT_TRUE(item.disabled);
    text.dimsWithControl = false;  // a hand pointing at it, the chosen tab's caption
    EXPECT_TRUE(Plan()[0].disabled);
    EXPECT_FALSE(plan.items()[1].disabled);
    text.dimsWithControl = true;
    button.interactable = true;
    // The button itself is interactable again here, so the greying can come only from the group on
    // its object.
    face.gameObject().AddComponent<UiViewGroup>().interactable = false;
    for (const UiDrawItem& item : Plan()) EXPECT_TRUE(item.disabled);
}

TEST_F(UiDrawPlanTest, MasksClipAndAScrollBarComesAfterItsContent) {
    GameObject& view = Element(nullptr, Vec2(0.5f), Vec2(400, 400));
    view.AddComponent<UiMask>();
    UiScrollArea& scroll = view.AddComponent<UiScrollArea>();
    GameObject& content = Element(&view, Vec2(0.5f, 1.0f), Vec2(400, 1600));
    // With the pivot on its top edge the list hangs down from the top of the view.
    content.GetComponent<UiRect>()->SetPivot(Vec2(0.5f, 1.0f));
    scroll.content = content.GetComponent<UiRect>();
    Image(&content, Vec2(0.5f, 1.0f), Vec2(300, 100), Vec2(0, -50));  // in view
    Image(&content, Vec2(0.5f, 0.0f), Vec2(300, 100), Vec2(0, 50));   // scrolled out of sight
    UiImage& after = Image(nullptr, Vec2(0, 0), Vec2(100));
    const auto& items = Plan();
    // The image at the foot of the list starts more than 1400 units down, outside the 400 unit
    // view, so it gives no item. What remains is the visible image, the bar and the later sibling.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, Kind::Image);
    // The mask's 400 units are 200 pixels around the window's centre (270, 480), hence 170 to 370
    // and 380 to 580.
    EXPECT_EQ(items[0].clip, (UiBox{Vec2(170, 380), Vec2(370, 580)}));
    EXPECT_EQ(items[1].kind, Kind::ScrollBar);
    EXPECT_FLOAT_EQ(items[1].value.x, 0.25f);  // a quarter of the list in view
    EXPECT_FLOAT_EQ(items[1].value.y, 0.0f);   // at its top
    EXPECT_EQ(items[2].graphic, &after);
    // Normalized position 0 is the bottom of the list, while the bar's value counts from the top,
    // so it reads 1.
    scroll.SetNormalizedPosition(Vec2(0, 0));
    EXPECT_FLOAT_EQ(Plan()[1].value.y, 1.0f);
}

// A panel's slide-in, as the window manager starts it: every frame draws it where the tween has it.
TEST_F(UiDrawPlanTest, PanelsSlideFrameByFrame) {
    UiImage& panel = Image(nullptr, Vec2(0.5f), Vec2(800, 1200), Vec2(-2500, 0));
    TweenAnchoredPosition(*panel.gameObject().GetComponent<UiRect>(), Vec2(0, 0), 0.4f,
                          Ease::Linear);
    float last = Plan()[0].box.Center().x;
    EXPECT_FLOAT_EQ(last, 270.0f - 1250.0f);
    // 24 frames of 1/60 s make up the tween's 0.4 s. The panel covers 1250 pixels, about 52 a
    // frame, and must move right on each one.
    for (int frame = 0; frame < 24; ++frame) {
        Frame();
        const float x = Plan()[0].box.Center().x;
        EXPECT_GT(x, last) << frame;
        last = x;
    }
    EXPECT_FLOAT_EQ(last, 270.0f);
}

TEST_F(UiDrawPlanTest, WorldLabelsFollowTheirObjectUnderTheInterface) {
    Image(nullptr, Vec2(0.5f), Vec2(100));
    scene.camera().LookAt(Vec3(0.0f));
    GameObject& machine = scene.CreateObject("machine");
    machine.transform().SetLocalPosition(Vec3(2, 1, -3));
    machine.transform().SetLocalScale(Vec3(2.0f));
    GameObject& amount = scene.CreateObject("amount", &machine);
    UiLabel& label = amount.AddComponent<UiLabel>();
    label.fontSize = 40;
    // The camera's own projection gives the expected place in pixels; the plan's box is in points,
    // so it is scaled below.
    const Vec2 at =
        scene.camera().WorldToScreenPoint(amount.transform().Position(), Vec2(540, 960));
    for (const float ppp : {1.0f, 0.5f}) {
        const auto& items = Plan(ppp);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].graphic, &label);  // drawn first: the interface lies over it
        EXPECT_EQ(items[0].kind, Kind::Label);
        EXPECT_TRUE(items[0].outlined);
        EXPECT_NEAR(items[0].box.Center().x, at.x * ppp, 1e-3f);
        EXPECT_NEAR(items[0].box.Center().y, at.y * ppp, 1e-3f);
        // Half a pixel per unit times the scale of 2 inherited from the machine: 1 point per unit
        // at the first density, 0.5 at the second.
        EXPECT_FLOAT_EQ(items[0].unitPoints, 960.0f / 1920.0f * 2.0f * ppp);
    }
    machine.transform().SetLocalPosition(Vec3(5000, 0, 0));  // far off screen: nothing to draw
    // The one item left is the interface image.
    EXPECT_EQ(Plan().size(), 1u);
}

// A slider the player cannot drag is a progress bar (the loading screen's): no knob, but not
// greyed.
TEST_F(UiDrawPlanTest, SlidersCarryTheirValueAndWhetherTheyCanBeDragged) {
    UiSlider& slider = Element(nullptr, Vec2(0.5f), Vec2(600, 40)).AddComponent<UiSlider>();
    slider.SetMaxValue(100);
    slider.SetValue(25);
    const auto& items = Plan();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, Kind::Slider);
    // x is the filled share, 25 of 100, and y is 1 while the slider can be dragged, 0 when it
    // cannot.
    EXPECT_EQ(items[0].value, Vec2(0.25f, 1.0f));
    slider.interactable = false;
    EXPECT_EQ(Plan()[0].value, Vec2(0.25f, 0.0f));
    EXPECT_FALSE(plan.items()[0].disabled);
}

}  // namespace
}  // namespace tw
