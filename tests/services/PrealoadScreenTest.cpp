/*
 * Checks the loading screen's bar and scaling sums on their own, then runs the loading scene
 * through SceneLoader. The fixture registers a four-step MainScene and the loading scene on one
 * loader; a test loads the latter and alternates a scene step with loader.Advance(), in the
 * longest case until MainScene is handed over. The loading recipe is given the fixture's screen
 * size, so a test that needs another size sets it before LoadScene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "scenes/LoadingSceneBuilder.h"
#include "scenes/UiLayoutReader.h"
#include "services/PrealoadScreen.h"

namespace tw {
namespace {

TEST(PrealoadScreenTest, BarIsFullFromProgressNineTenths) {
    struct Case {
        float progress;
        float bar;
    };
    // Progress is scaled by 0.9 and clamped: 0.45 / 0.9 gives 50, 1.0 stays at 100 instead of 111,
    // and -0.1 stays at 0.
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.45f, 50.0f}, Case{0.9f, 100.0f},
                         Case{1.0f, 100.0f}, Case{-0.1f, 0.0f}}) {
        EXPECT_FLOAT_EQ(PrealoadScreen::BarValue(c.progress), c.bar) << c.progress;
    }
}

TEST(PrealoadScreenTest, SquarerScreensMatchHeightPortraitPhonesWidth) {
    struct Case {
        Vec2 screen;
        float match;
    };
    // The switch lies between width/height 0.739 and 0.74: 540x960 (0.5625) matches width with 0,
    // while 1536x2048 (0.75) and the landscape screen match height with 1.
    for (const Case c : {Case{{740, 1000}, 1.0f}, Case{{739, 1000}, 0.0f}, Case{{540, 960}, 0.0f},
                         Case{{1536, 2048}, 1.0f}, Case{{1920, 1080}, 1.0f}}) {
        EXPECT_EQ(PrealoadScreen::MatchFor(c.screen), c.match) << c.screen.x << "x" << c.screen.y;
    }
}

// The program's loop around a loading scene: step and draw the scene on
// show, then let the loader build a step, and show what it hands over.
class LoadingSceneTest : public ::testing::Test {
protected:
    static constexpr int kMainSteps = 4;

    LoadingSceneTest() {
        loader.Register("MainScene", [this] {
            SceneRecipe recipe;
            for (int i = 0; i < kMainSteps; ++i) {
                recipe.steps.push_back([this](Scene& scene) {
                    scene.CreateObject("built");
                    ++stepsRun;
                });
            }
            return recipe;
        });
        const UiLayout layout = UiLayoutReader::Load(DataDir() + "/ui/loading.json");
        // The layout is a local of this constructor, so the recipe keeps its own copy; loader and
        // screen are members, read when the recipe is made.
        loader.Register(LoadingSceneBuilder::kSceneName, [this, layout] {
            return LoadingSceneBuilder::Recipe(layout, loader, screen);
        });
    }
    ~LoadingSceneTest() override {
        if (shown) shown->TearDown();
    }

    float Bar() const { return shown->Find("slider")->GetComponent<UiSlider>()->value(); }

    // Frames until the loader hands over a scene; the bar each frame shows
    // (the program draws a frame before the loader's step).
    std::vector<float> RunUntilSwitch(int limit) {
        std::vector<float> bars;
        for (int frame = 0; frame < limit; ++frame) {
            shown->Step(1.0f / 60.0f);
            // Read before Advance, because the MainScene it may hand over has no slider for Bar()
            // to find.
            bars.push_back(Bar());
            if (std::unique_ptr<Scene> next = loader.Advance()) {
                shown->TearDown();
                shown = std::move(next);
                return bars;
            }
        }
        // Running out of frames leaves the loading scene in shown, which the caller's check of the
        // scene name catches.
        return bars;
    }

    Vec2 screen{540.0f, 960.0f};
    SceneLoader loader;
    // Declared after loader, so it is destroyed before the loader its scene was built with.
    std::unique_ptr<Scene> shown;
    int stepsRun = 0;
};

TEST_F(LoadingSceneTest, BarFillsThenMainSceneReplacesTheLoadingScene) {
    shown = loader.LoadScene(LoadingSceneBuilder::kSceneName);
    const std::vector<float> bars = RunUntilSwitch(60);
    ASSERT_EQ(shown->name(), "MainScene");
    EXPECT_EQ(stepsRun, kMainSteps);
    EXPECT_NE(shown->Find("built"), nullptr);
    ASSERT_GE(bars.size(), 3u);
    for (std::size_t i = 1; i < bars.size(); ++i) EXPECT_GE(bars[i], bars[i - 1]) << i;
    EXPECT_LT(bars.front(), 100.0f);
    EXPECT_FLOAT_EQ(bars.back(), 100.0f) << "the bar is full while the scene waits to activate";
}

TEST_F(LoadingSceneTest, BarFillFollowsTheSlider) {
    shown = loader.LoadScene(LoadingSceneBuilder::kSceneName);
    for (int frame = 0; frame < 3; ++frame) {
        shown->Step(1.0f / 60.0f);
        loader.Advance();
    }
    const float fill = shown->Find("Fill")->GetComponent<UiImage>()->fillAmount;
    EXPECT_GT(Bar(), 0.0f);
    // The slider runs to 100 and the fill to 1, so a bar of 50 means a fill of 0.5.
    EXPECT_FLOAT_EQ(fill, Bar() / 100.0f);
}

TEST_F(LoadingSceneTest, ScalerFitsTheWindowShapeWhenTheScreenWakes) {
    for (const auto& [size, match] :
         {std::pair{Vec2(540, 960), 0.0f}, std::pair{Vec2(1536, 2048), 1.0f}}) {
        screen = size;
        std::unique_ptr<Scene> scene = loader.LoadScene(LoadingSceneBuilder::kSceneName);
        EXPECT_EQ(scene->Find("Loading")->GetComponent<UiScaler>()->matchWidthOrHeight(), match);
        scene->TearDown();
    }
}

}  // namespace
}  // namespace tw
