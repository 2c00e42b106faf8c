/*
 * Checks rect tweens inside a stepped scene: values run from where they stood at creation to their
 * exact target, and a tween does not outlive its destroyed element.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"
#include "UiTestScene.h"

namespace tw {
namespace {

TEST(UiTweens, RectValuesMoveFromTheirValueAtCreationToTheTarget) {
    UiTestScene ui;
    auto& rect = *ui.Element("panel", nullptr, Vec2(0.5f), Vec2(200, 100), Vec2(0, -800))
                      .GetComponent<UiRect>();
    TweenAnchoredPosition(rect, Vec2(0, 0), 0.5f, Ease::Linear);
    TweenHeight(rect, 300.0f, 0.5f, Ease::Linear);
    // Fifteen frames are 0.25 s, half of the 0.5 s tween: y goes from -800 to -400 and height from
    // 100 to 200.
    for (int i = 0; i < 15; ++i) ui.scene.Step(1.0f / 60.0f);
    EXPECT_NEAR(rect.anchoredPosition().y, -400.0f, 1.0f);
    EXPECT_NEAR(rect.sizeDelta().y, 200.0f, 0.5f);
    EXPECT_FLOAT_EQ(rect.sizeDelta().x, 200.0f);  // height tweens leave the width alone
    for (int i = 0; i < 30; ++i) ui.scene.Step(1.0f / 60.0f);
    EXPECT_EQ(rect.anchoredPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(rect.sizeDelta().y, 300.0f);
}

TEST(UiTweens, DieWithTheirElement) {
    UiTestScene ui;
    GameObject& element = ui.Element("coin");
    TweenSize(*element.GetComponent<UiRect>(), Vec2(10, 10), 1.0f);
    ui.scene.Destroy(element);
    // Ninety frames are 1.5 s, past the tween's full second.
    for (int i = 0; i < 90; ++i) ui.scene.Step(1.0f / 60.0f);  // must not touch the dead rect
    EXPECT_EQ(ui.scene.tweens().ActiveCount(), 0u);
}

}  // namespace
}  // namespace tw
