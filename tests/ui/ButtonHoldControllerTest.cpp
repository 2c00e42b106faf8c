#include <gtest/gtest.h>

#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "ui/ButtonHoldController.h"
#include "ui/UiCommands.h"

namespace tw {
namespace {

// One button in the middle of a layer, repeating while held, counting its repeats
// and the times they came at.
class ButtonHoldControllerTest : public ::testing::Test {
protected:
    ButtonHoldControllerTest() {
        GameObject& layer = scene.ui().CreateLayer("panel_Test");
        GameObject& object = scene.CreateObject("button_upgrade", &layer);
        object.AddComponent<UiRect>().Place(Vec2(0.5f), Vec2(300.0f));
        object.AddComponent<UiImage>();
        button = &object.AddComponent<UiButton>();
        hold = &object.AddComponent<ButtonHoldController>();
        hold->onLongClick.Subscribe(this, [this] { at.push_back(scene.time().time - pressed); });
        button->onDown.Subscribe(this, [this] { pressed = scene.time().time; });
        commands.Wait(0.1);
    }
    ~ButtonHoldControllerTest() override { scene.TearDown(); }

    Scene scene;
    UiButton* button = nullptr;
    ButtonHoldController* hold = nullptr;
    UiCommands commands{scene};
    std::vector<double> at;  // seconds after the press
    double pressed = 0.0;
};

TEST_F(ButtonHoldControllerTest, RepeatsFasterTheLongerItIsHeld) {
    struct Case {
        double seconds;
        std::size_t repeats;
    };
    // 0.4 .. 1.0 every 0.2 s; 1.2 .. 1.95 every 0.05 s; from 2.0 every 0.02 s.
    const Case cases[] = {{0.3, 0}, {0.4, 1}, {1.1, 4}, {1.2, 5}, {1.95, 20}, {2.1, 26}};
    for (const Case& c : cases) {
        at.clear();
        EXPECT_TRUE(commands.Hold("button_upgrade", c.seconds).ok);
        EXPECT_EQ(at.size(), c.repeats) << "held " << c.seconds << " s";
        EXPECT_FALSE(hold->holding()) << "the release stops it";
        commands.Wait(0.5);
        EXPECT_EQ(at.size(), c.repeats) << "nothing after the release";
    }
    const std::vector<double> slow{0.4, 0.6, 0.8, 1.0};
    at.clear();
    commands.Hold("button_upgrade", 1.1);
    ASSERT_EQ(at.size(), slow.size());
    for (std::size_t i = 0; i < slow.size(); ++i) EXPECT_NEAR(at[i], slow[i], 1e-3);
}

// The money runs out half-way: the repeats skip, the clock runs on, and they come
// back at the fast rate when the button can be used again before the release.
TEST_F(ButtonHoldControllerTest, ANonInteractableButtonSkipsRepeatsButKeepsTime) {
    const Vec2 centre = scene.input().screenSize * 0.5f;
    auto frames = [this](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            scene.Step(1.0f / 60.0f);
            scene.input().EndFrame();
        }
    };
    scene.input().PressPointer(centre);
    frames(0.5);  // one repeat, at 0.4 s
    button->interactable = false;
    frames(1.6);  // to 2.1 s: all skipped
    EXPECT_EQ(at.size(), 1u);
    button->interactable = true;
    frames(0.05);
    EXPECT_GE(at.size(), 3u) << "back at once, every 0.02 s";
    EXPECT_GT(at.back(), 2.1);
    scene.input().ReleasePointer(centre);
    frames(0.5);
    EXPECT_LE(at.size(), 4u);
}

}  // namespace
}  // namespace tw
