#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/UiScaler.h"

namespace tw {
namespace {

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
    corner.GetComponent<UiRect>()->SetPivot(Vec2(0, 0));
    ExpectNear(lowerHalf.CanvasBox().min, {440, 910}, "lower half");
    ExpectNear(lowerHalf.CanvasBox().max, {640, 960}, "lower half");

    parent.GetComponent<UiRect>()->SetScale(Vec2(2));  // about the parent's pivot, children too
    ExpectNear(parent.GetComponent<UiRect>()->CanvasBox().min, {340, 860}, "scaled parent");
    ExpectNear(corner.GetComponent<UiRect>()->CanvasBox().min, {740, 1060}, "scaled child");
    ExpectNear(corner.GetComponent<UiRect>()->CanvasBox().max, {760, 1080}, "scaled child");
}

TEST(UiRect, SettingThePositionMovesThePivotThere) {
    UiTestScene ui(Vec2(540, 960));
    GameObject& parent = ui.Element("parent", nullptr, Vec2(0, 1), Vec2(400, 400), Vec2(100, -100));
    parent.GetComponent<UiRect>()->SetScale(Vec2(0.5f));
    auto& rect = *ui.Element("child", &parent, Vec2(0.25f), Vec2(50, 50)).GetComponent<UiRect>();
    rect.SetPosition(Vec2(300, 700));
    ExpectNear(rect.Position(), {300, 700}, "pivot");
    ExpectNear(rect.CanvasBox().min, {300 - 6.25f, 700 - 6.25f}, "corner");  // 50 x 0.5 x 0.25
}

TEST(UiRect, WindowResizeLaysOutAgain) {
    UiTestScene ui(Vec2(1080, 1920));
    auto& rect = *ui.Element("r", nullptr, Vec2(1, 1), Vec2(100, 100)).GetComponent<UiRect>();
    ExpectNear(rect.ScreenBox().min, {980, 0}, "before");
    ui.scene.input().screenSize = Vec2(540, 960);
    ExpectNear(rect.ScreenBox().min, {490, 0}, "after");
}

}  // namespace
}  // namespace tw
