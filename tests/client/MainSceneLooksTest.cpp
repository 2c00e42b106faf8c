// Every object MainScene shows carries a look the client can draw.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "looks/Looks.h"
#include "scenes/FullFactoryPreset.h"
#include "scenes/MainSceneFixture.h"

namespace tw {
namespace {

// The bool parameter picks the factory: false plays on as built, true has FullFactoryPreset
// applied after the first frame.
class MainSceneLooksTest : public MainSceneFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Look id -> one object that carries it, over a minute of play.
    std::map<std::string, std::string> LooksInPlay() {
        std::map<std::string, std::string> seen;
        const auto collect = [&] {
            scene.ForEachObject([&](GameObject& object) {
                // emplace keeps the first wearer of a look and ignores later ones, so a failure
                // names one object to look at.
                if (!object.look.empty()) seen.emplace(object.look, object.name);
            });
        };
        Build();
        scene.Step(kFrame);
        if (GetParam()) FullFactoryPreset::Apply();
        for (int frame = 0; frame < 60 * 60; ++frame) {
            scene.Step(kFrame);
            // Samples frames 0, 30 and so on to 3570, 120 in all; a look worn only between two
            // samples goes unseen.
            if (frame % 30 == 0) collect();
        }
        return seen;
    }

    MeshLibrary meshes;
    // Members initialise in declaration order, so meshes must stay above looks, which is built
    // from it.
    LookRegistry looks = RegisterAllLooks(meshes);
};

TEST_P(MainSceneLooksTest, EveryLookIdIsKnown) {
    for (const auto& [look, object] : LooksInPlay()) {
        EXPECT_TRUE(looks.Has(look))
            << "'" << object << "' wears the unknown look '" << look << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, MainSceneLooksTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Full" : "New"; });

}  // namespace
}  // namespace tw
