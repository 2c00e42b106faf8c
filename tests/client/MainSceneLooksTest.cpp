// Every object MainScene shows carries a look the client can draw.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "looks/Looks.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/Services.h"
#include "scenes/FullFactoryPreset.h"
#include "scenes/MainSceneBuilder.h"

namespace tw {
namespace {

class MainSceneLooksTest : public ::testing::TestWithParam<bool> {
protected:
    MainSceneLooksTest() : previous_(Services::Get()) {
        Services& services = Services::Get();
        services = Services{};
        services.store = &store_;
        services.clock = &clock_;
    }
    ~MainSceneLooksTest() override {
        scene.TearDown();
        Services::Get() = previous_;
    }

    // Look id -> one object that carries it, over a minute of play.
    std::map<std::string, std::string> LooksInPlay() {
        std::map<std::string, std::string> seen;
        const auto collect = [&] {
            scene.ForEachObject([&](GameObject& object) {
                if (!object.look.empty()) seen.emplace(object.look, object.name);
            });
        };
        MainSceneBuilder::FromData(DataDir()).Build(scene);
        scene.Step(kFrame);
        if (GetParam()) FullFactoryPreset::Apply();
        for (int frame = 0; frame < 60 * 60; ++frame) {
            scene.Step(kFrame);
            if (frame % 30 == 0) collect();
        }
        return seen;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    MeshLibrary meshes;
    LookRegistry looks = RegisterAllLooks(meshes);
    Scene scene{SceneSettings{"MainScene", 3}};

private:
    MemorySaveStore store_;
    ManualClock clock_{1767225600};
    Services previous_;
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
