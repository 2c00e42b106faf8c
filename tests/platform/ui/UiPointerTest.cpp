/*
 * Sends presses, moves, releases and wheel turns through whole frames and checks what the controls
 * make of them. The button fixture counts downs, ups and presses, and covers releases elsewhere,
 * moving buttons, covering panels and lost interactability. Switch and slider tests record the
 * value read inside the change handler, so they also show that it is already updated when the
 * handler runs. The scroll fixture puts buttons in a masked list, where one gesture can mean a
 * press, a scroll or a slider's drag.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSwitch.h"
#include "platform/ui/UiViewGroup.h"

namespace tw {
namespace {

// A 200 x 100 button in the middle of a 1080 x 1920 window, counting what it hears.
class ButtonGestures : public ::testing::Test {
protected:
    ButtonGestures() {
        buttonObject.AddComponent<UiImage>();
        // The caption lies over the button's middle and catches the pointer itself, so a press at
        // `on` meets the label first and has to reach the button above it in the tree.
        ui.Element("caption", &buttonObject, Vec2(0.5f), Vec2(150, 50)).AddComponent<UiLabel>();
        button.onPress.Subscribe(this, [this] { ++presses; });
        button.onDown.Subscribe(this, [this] { ++downs; });
        button.onUp.Subscribe(this, [this] { ++ups; });
    }
    UiTestScene ui;
    GameObject& buttonObject = ui.Element("button", nullptr, Vec2(0.5f), Vec2(200, 100));
    UiButton& button = buttonObject.AddComponent<UiButton>();
    int presses = 0, downs = 0, ups = 0;
    // The button covers x 440..640 and y 910..1010. `edge` is inside it but outside the caption;
    // `off` is below both.
    const Vec2 on{540, 960}, edge{630, 1000}, off{540, 1200};
};

TEST_F(ButtonGestures, ReleaseOverTheSameButtonPressesIt) {
    struct Case {
        const char* name;
        Vec2 down, through, up;
        int presses;
    };
    const Case cases[] = {
        {"click", on, on, on, 1},
        {"released elsewhere", on, on, off, 0},
        {"slid out and back", on, off, edge, 1},
        {"pressed elsewhere, released over", off, on, on, 0},
    };
    for (const Case& c : cases) {
        presses = downs = ups = 0;
        ui.Press(c.down);
        ui.Move(c.through);
        // Checked while the pointer may be elsewhere: sliding out does not end the press, which is
        // why coming back to `edge` still clicks.
        EXPECT_EQ(button.pressed(), c.down == on) << c.name;
        ui.Release(c.up);
        EXPECT_EQ(presses, c.presses) << c.name;
        EXPECT_EQ(downs, c.down == on ? 1 : 0) << c.name;
        // A button that heard a down also hears an up, even when the release is elsewhere and
        // nothing is pressed.
        EXPECT_EQ(ups, downs) << c.name;
        EXPECT_FALSE(button.pressed()) << c.name;
    }
}

TEST_F(ButtonGestures, PressAndReleaseInOneFrameClicks) {
    // Both events are handed in before the single frame, so neither may overwrite the other.
    ui.scene.input().PressPointer(on);
    ui.scene.input().ReleasePointer(on);
    ui.scene.Step(1.0f / 60);
    EXPECT_EQ(presses, 1);
}

// A panel sliding in moves its button under a finger that stays put: the tap
// still presses it, unless another button has come under the finger.
TEST_F(ButtonGestures, AButtonMovingUnderAStillPointerIsPressed) {
    GameObject& otherObject = ui.Element("other", nullptr, Vec2(0.5f), Vec2(200, 100));
    otherObject.AddComponent<UiImage>();
    UiButton& other = otherObject.AddComponent<UiButton>();
    int otherPresses = 0;
    other.onPress.Subscribe(this, [&otherPresses] { ++otherPresses; });
    UiRect& rect = *buttonObject.GetComponent<UiRect>();
    UiRect& otherRect = *otherObject.GetComponent<UiRect>();
    struct Case {
        const char* name;
        bool otherComesUnder;
        Vec2 up;
        int presses;
    };
    const Case cases[] = {
        {"moved away, pointer still", false, on, 1},
        {"moved away, pointer dragged off too", false, off, 0},
        {"another button came under the pointer", true, on, 0},
    };
    for (const Case& c : cases) {
        presses = otherPresses = 0;
        rect.SetAnchoredPosition(Vec2(0));
        // Y points up here, so this lifts the other button 600 clear of the pointer. It is the
        // later sibling and would otherwise take the press itself.
        otherRect.SetAnchoredPosition(Vec2(0, 600));
        ui.Press(on);
        // Moved between press and release: the button now covers y 610..710, and a pointer still
        // at y 960 is no longer over it.
        rect.SetAnchoredPosition(Vec2(0, 300));
        if (c.otherComesUnder) otherRect.SetAnchoredPosition(Vec2(0));
        ui.Release(c.up);
        EXPECT_EQ(presses, c.presses) << c.name;
        // The other button never had the down, so the release over it must not press it either.
        EXPECT_EQ(otherPresses, 0) << c.name;
    }
}

TEST_F(ButtonGestures, PanelOverTheButtonBlocksUntilHidden) {
    GameObject& panel = ui.Element("panel");
    panel.GetComponent<UiRect>()->Stretch();
    panel.AddComponent<UiImage>();
    auto& group = panel.AddComponent<UiViewGroup>();
    ui.Click(on);
    EXPECT_EQ(presses, 0);
    group.SetShown(false);
    ui.Click(on);
    EXPECT_EQ(presses, 1);
}

TEST_F(ButtonGestures, NotInteractableButtonsCatchButDoNotPress) {
    auto& group = buttonObject.AddComponent<UiViewGroup>();
    group.interactable = false;
    // The first refusal comes from the group, the second from the button's own flag; the one check
    // of `presses` below covers both clicks.
    ui.Click(on);
    EXPECT_TRUE(ui.scene.ui().IsPointerOverUi(on));
    group.interactable = true;
    button.interactable = false;
    ui.Click(on);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(button.Press());

    button.interactable = true;
    ui.Press(on);
    button.interactable = false;  // the money ran out while the finger was down
    ui.Release(on);
    EXPECT_EQ(presses, 0);
    // The counter was not reset, so the single up belongs to this last gesture and the two refused
    // clicks gave none.
    EXPECT_EQ(ups, 1);
}

TEST_F(ButtonGestures, HandlerMayHideItsOwnPanel) {
    // A second subscriber under its own key, so the counting one stays. It deactivates the button
    // while the button is still notifying.
    button.onPress.Subscribe(&ui, [&] { buttonObject.SetActive(false); });
    ui.Click(on);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(ui.scene.ui().IsPointerOverUi(on));
    ui.Click(on);
    EXPECT_EQ(presses, 1);
}

TEST(UiSwitch, ClickFlipsAndNotifies) {
    UiTestScene ui;
    GameObject& object = ui.Element("shadows");
    auto& toggle = object.AddComponent<UiSwitch>();
    std::vector<bool> heard;
    toggle.onChange.Subscribe(&heard, [&] { heard.push_back(toggle.isOn()); });
    ui.Click(UiTestScene::CenterOf(object));
    ui.Click(UiTestScene::CenterOf(object));
    toggle.SetIsOn(false);  // no change, no notification
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.isOn());
}

TEST(UiSlider, FollowsThePointerWithinItsRange) {
    UiTestScene ui;
    GameObject& object = ui.Element("speed", nullptr, Vec2(0.5f), Vec2(1000, 40));  // x 40..1040
    auto& slider = object.AddComponent<UiSlider>();
    slider.SetMaxValue(100);
    slider.SetWholeNumbers(true);
    std::vector<float> heard;
    slider.onChange.Subscribe(&heard, [&] { heard.push_back(slider.value()); });
    ui.Press(Vec2(290, 960));
    ui.Move(Vec2(796, 940));  // leaving the track vertically keeps the drag
    ui.Move(Vec2(5000, 960));
    ui.Release(Vec2(5000, 960));
    // The track is 1000 wide from x 40: 290 gives 25, 796 gives 75.6, rounded to 76, and 5000 is
    // held at the maximum. The release at the same spot adds no entry.
    EXPECT_EQ(heard, (std::vector<float>{25, 76, 100}));
    slider.SetValue(-3);
    EXPECT_EQ(slider.value(), 0);
    slider.SetMaxValue(-10);
    // A maximum below the minimum of 0 pulls the minimum down with it, so the range is never
    // reversed and the value follows to -10.
    EXPECT_EQ(slider.minValue(), -10);
    EXPECT_EQ(slider.value(), -10);
}

// A 400 x 400 masked viewport in the window's middle (x 340..740, y 760..1160)
// with a 400 x 1200 list of 100-high rows hanging from its top.
class ScrollList : public ::testing::Test {
protected:
    ScrollList() {
        viewport.AddComponent<UiMask>();
        viewport.AddComponent<UiImage>();
        auto& contentRect = *content.GetComponent<UiRect>();
        contentRect.SetPivot(Vec2(0.5f, 1));
        // The area is created before the content exists, so it is given its content here.
        area.content = contentRect;
        for (int i = 0; i < 12; ++i) {
            GameObject& row = ui.Element("row" + std::to_string(i), &content, Vec2(0.5f, 1),
                                         Vec2(400, 100), Vec2(0, -100.0f * i));
            row.GetComponent<UiRect>()->SetPivot(Vec2(0.5f, 1));
            row.AddComponent<UiImage>();
            row.AddComponent<UiButton>().onPress.Subscribe(this,
                                                           [this, i] { pressedRows.push_back(i); });
        }
    }
    // In pixels with y down, so scrolling further down the list makes it smaller. It starts at
    // 760, the viewport's top.
    float ContentTop() { return content.GetComponent<UiRect>()->ScreenBox().min.y; }

    UiTestScene ui;
    GameObject& viewport = ui.Element("viewport", nullptr, Vec2(0.5f), Vec2(400, 400));
    UiScrollArea& area = viewport.AddComponent<UiScrollArea>();
    GameObject& content = ui.Element("content", &viewport, Vec2(0.5f, 1), Vec2(400, 1200));
    std::vector<int> pressedRows;
};

TEST_F(ScrollList, DragBeyondTheThresholdScrollsInsteadOfPressing) {
    ui.Press(Vec2(540, 810));  // row 0
    // Five pixels of travel do not turn the press into a scroll.
    ui.Move(Vec2(540, 805));   // within the threshold: still a press
    ui.Release(Vec2(540, 805));
    EXPECT_EQ(pressedRows, (std::vector<int>{0}));

    ui.Press(Vec2(540, 1100));  // row 3
    ui.Move(Vec2(540, 1000));
    ui.Move(Vec2(540, 850));
    // Row 3 has moved along and covers y 810..910, so the release is still over the row that was
    // pressed. Only the scroll having taken over the gesture keeps it from counting.
    ui.Release(Vec2(540, 850));
    EXPECT_EQ(pressedRows, (std::vector<int>{0}));
    // The full 250 pixels count, including the travel before the threshold was passed.
    EXPECT_FLOAT_EQ(ContentTop(), 760 - 250);
    EXPECT_NEAR(area.NormalizedPosition().y, 1 - 250.0f / 800, 1e-5f);
    // The list's top is at 510, so y 790 is 280 down the list, inside row 2 at 200..300.
    ui.Click(Vec2(540, 790));  // row 2 now shows at the top of the viewport
    EXPECT_EQ(pressedRows, (std::vector<int>{0, 2}));
}

TEST_F(ScrollList, ContentStaysOverTheViewport) {
    ui.Press(Vec2(540, 800));
    ui.Move(Vec2(540, 900));  // pulling the list's top down shows nothing above it
    EXPECT_FLOAT_EQ(ContentTop(), 760);
    ui.Move(Vec2(540, -5000));
    ui.Release(Vec2(540, -5000));
    // The list can travel 1200 - 400 = 800, however far the pointer goes. The normalized position
    // is 1 at the top and 0 at this end.
    EXPECT_FLOAT_EQ(ContentTop(), 760 - 800);
    EXPECT_NEAR(area.NormalizedPosition().y, 0, 1e-5f);
    area.SetNormalizedPosition(Vec2(0, 1));
    EXPECT_FLOAT_EQ(ContentTop(), 760);
    ui.Wheel(Vec2(540, 900), -2);  // towards the player: further down the list
    // Two wheel steps move the list by 80, so one step is 40.
    EXPECT_FLOAT_EQ(ContentTop(), 760 - 80);
}

TEST_F(ScrollList, RowsScrolledOutOfSightCannotBePressed) {
    // Unscrolled, row 4 covers y 1160..1260, just past the mask's lower edge at 1160.
    ui.Click(Vec2(540, 1250));  // row 4 lies below the viewport
    EXPECT_TRUE(pressedRows.empty());
}

TEST_F(ScrollList, SliderInsideKeepsItsDrag) {
    GameObject& sliderObject =
        ui.Element("slider", &content, Vec2(0.5f, 1), Vec2(400, 40), Vec2(0, -20));
    auto& slider = sliderObject.AddComponent<UiSlider>();
    ui.Press(Vec2(340, 780));
    // The pointer also travels 120 down, far more than the small move that still counted as a
    // press, yet the slider keeps the gesture. Its track starts at x 340 and is 400 wide, so x 640
    // gives 300 / 400 = 0.75.
    ui.Move(Vec2(640, 900));
    ui.Release(Vec2(640, 900));
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    EXPECT_FLOAT_EQ(ContentTop(), 760);
}

}  // namespace
}  // namespace tw
