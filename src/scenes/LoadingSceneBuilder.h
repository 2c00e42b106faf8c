#pragma once
// Builds the loading scene from data/ui/loading.json: one interface layer
// (background, the game's name, a caption and the progress bar) and the
// PrealoadScreen that loads "MainScene" through the program's scene loader.
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/SceneLoader.h"

namespace tw {

class LoadingSceneBuilder {
public:
    static constexpr const char* kSceneName = "LoadingScene";

    struct Text {
        std::string text;  // the title's own text, or a localisation key for the caption
        Vec2 position{0.0f};
        Vec2 size{0.0f};
        float fontSize = 0.0f;
        Vec4 colour{1.0f};
    };
    struct Layout {
        Vec2 referenceResolution{1080.0f, 1920.0f};
        Vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
        Text title, caption;
        Vec2 barPosition{0.0f}, barSize{0.0f};
        Vec4 barBack{0.0f}, barFill{1.0f};
    };

    static Layout LoadLayout(const std::string& dataFolder);

    // The scene's recipe. `screenSize` is the window's at build time, which
    // the loading screen's scaler is fitted to when it wakes.
    static SceneRecipe Recipe(const Layout& layout, SceneLoader& loader, Vec2 screenSize);
    static void Build(Scene& scene, const Layout& layout, SceneLoader& loader, Vec2 screenSize);
};

}  // namespace tw
