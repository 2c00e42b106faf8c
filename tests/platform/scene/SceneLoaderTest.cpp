/*
 * Drives a SceneLoader by hand, one Advance() call per pretended frame, and checks progress,
 * activation, queueing and failure. The fixture registers recipes by name; their steps create
 * objects whose component notes its life-cycle calls in a shared journal, so the entries tell when
 * objects woke, started or were destroyed. Advance() runs one step of the load at the front, and
 * the call that finishes a load hands the scene over to the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/SceneLoader.h"

namespace tw {
namespace {

class Waker : public Component {
public:
    explicit Waker(std::vector<std::string>& journal) : journal_(journal) {}
    void Awake() override { journal_.push_back("Awake"); }
    void Start() override { journal_.push_back("Start"); }
    void OnDestroy() override { journal_.push_back("OnDestroy"); }

private:
    std::vector<std::string>& journal_;
};

// "Three" builds an object per step; "Broken" fails in its second step.
class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader.Register("Three", [this] {
            // Counts how often the recipe maker runs, not its steps, so a test can tell that a
            // second load of the same name asked for a new recipe.
            ++recipesMade;
            SceneRecipe recipe;
            for (int i = 0; i < 3; ++i) {
                // The steps run after this loop has ended, so i is captured by value; a reference
                // to it would dangle.
                recipe.steps.push_back([this, i](Scene& scene) {
                    scene.CreateObject("part" + std::to_string(i)).AddComponent<Waker>(journal);
                });
            }
            return recipe;
        });
        loader.Register("Broken", [this] {
            SceneRecipe recipe;
            recipe.steps.push_back([this](Scene& scene) { scene.CreateObject("a").AddComponent<Waker>(journal); });
            recipe.steps.push_back([](Scene&) { throw std::runtime_error("bad layout"); });
            return recipe;
        });
    }

    std::vector<std::string> journal;  // outlives the scenes
    SceneLoader loader;
    int recipesMade = 0;
};

TEST_F(SceneLoaderTest, BuildsAStepPerAdvanceAndWaitsAtPointNineUntilAllowed) {
    const auto load = loader.LoadSceneAsync("Three");
    load->allowSceneActivation = false;
    EXPECT_EQ(load->progress(), 0.0f);
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loader.Advance(), nullptr);
        seen.push_back(load->progress());
    }
    // Building fills the first 0.9 of the progress: one step of three gives 0.3, two give 0.6.
    // These allow for float rounding, while the last value must match exactly.
    EXPECT_NEAR(seen[0], 0.3f, 1e-6f);
    EXPECT_NEAR(seen[1], 0.6f, 1e-6f);
    EXPECT_EQ(seen[2], 0.9f) << "a built load must read exactly 0.9";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(loader.Advance(), nullptr);
    EXPECT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());

    load->allowSceneActivation = true;
    // Showing the scene takes a call of its own after the flag is set.
    std::unique_ptr<Scene> scene = loader.Advance();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "Three");
    EXPECT_NE(scene->Find("part2"), nullptr);
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(loader.busy());
}

TEST_F(SceneLoaderTest, ComponentsWakeWhileBuildingAndStartInTheNewScenesFirstFrame) {
    loader.LoadSceneAsync("Three");
    for (int i = 0; i < 3; ++i) loader.Advance();
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "Awake", "Awake"}));
    std::unique_ptr<Scene> scene = loader.Advance();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(journal.size(), 3u) << "nothing starts before the scene is shown";
    scene->Step(1.0f / 60.0f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Start"), 3);
}

TEST_F(SceneLoaderTest, LoadsWaitTheirTurnAndEachBuildsAFreshScene) {
    const auto first = loader.LoadSceneAsync("Three");
    const auto second = loader.LoadSceneAsync("Three");
    std::vector<std::unique_ptr<Scene>> shown;
    // A load needs three steps and one call to be shown, so the first scene comes out at frame 3.
    // The second load takes its first step at frame 4, and its scene comes out at frame 7.
    for (int frame = 0; frame < 8; ++frame) {
        if (auto scene = loader.Advance()) shown.push_back(std::move(scene));
        if (frame < 4) {
            EXPECT_EQ(second->progress(), 0.0f) << "frame " << frame;
        }
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].get(), shown[1].get());
    EXPECT_TRUE(first->isDone() && second->isDone());
    EXPECT_EQ(recipesMade, 2);
}

TEST_F(SceneLoaderTest, AFailingStepReachesTheProgramAndTheHalfSceneIsTornDown) {
    loader.LoadSceneAsync("Broken");
    loader.Advance();
    // The first step woke one component. The exception passes through Advance(), and OnDestroy is
    // already in the journal when it arrives here.
    EXPECT_THROW(loader.Advance(), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnDestroy"}));
    EXPECT_FALSE(loader.busy()) << "a failed load must not block the next";
    EXPECT_THROW(loader.LoadSceneAsync("Nowhere"), std::out_of_range);
}

TEST_F(SceneLoaderTest, LoadSceneBuildsEverythingAtOnce) {
    std::unique_ptr<Scene> scene = loader.LoadScene("Three");
    EXPECT_NE(scene->Find("part0"), nullptr);
    EXPECT_NE(scene->Find("part2"), nullptr);
    EXPECT_EQ(scene->name(), "Three");
}

}  // namespace
}  // namespace tw
