#pragma once
// The loading scene's one component: fits the loading screen's layout to the
// window's shape, then builds "MainScene" in the background while the bar
// fills, and lets it replace the loading scene once it is built.
//
// The bar shows progress / 0.9 (clamped, times 100): a background load stops
// at exactly 0.9 when built and waits for permission to activate, so the bar
// is full from then on. Wire the fields before the object wakes (build it as
// a template): the layout is fitted in Awake.
#include <memory>

#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiSlider.h"

namespace tw {

class SceneLoad;
class SceneLoader;

class PrealoadScreen : public Component {
public:
    static constexpr const char* kSceneName = "MainScene";
    // Windows at least this wide for their height scale the layout by height.
    static constexpr float kMatchHeightAspect = 0.74f;

    Ref<UiSlider> slider;  // 0 to 100
    Ref<UiScaler> scaler_canvas_0;
    SceneLoader* sceneLoader = nullptr;  // the program's, outlives this scene

    void Awake() override;
    void Start() override;

    // 1 (match height) for aspect >= 0.74, else 0 (match width).
    static float MatchFor(Vec2 screenSize);
    static float BarValue(float progress);

private:
    Routine LoadAsyncScene();

    std::shared_ptr<SceneLoad> load_;
};

}  // namespace tw
