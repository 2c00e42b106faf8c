#pragma once
// Builds the loading scene: its interface layer from data/ui/loading.json
// (the caption's text is a localisation key; "slider" becomes the progress
// bar, its child "Fill" filling left to right with the bar's value) and the
// PrealoadScreen that loads "MainScene" through the program's scene loader.
#include "platform/core/Math.h"
#include "platform/scene/SceneLoader.h"
#include "scenes/UiLayout.h"

namespace tw {

class LoadingSceneBuilder {
public:
    static constexpr const char* kSceneName = "LoadingScene";

    // The scene's recipe. `screenSize` is the window's at build time, which
    // the loading screen's scaler is fitted to when it wakes.
    static SceneRecipe Recipe(const UiLayout& layout, SceneLoader& loader, Vec2 screenSize);
    static void Build(Scene& scene, const UiLayout& layout, SceneLoader& loader, Vec2 screenSize);
};

}  // namespace tw
