/*
 * Drives the loading screen: Awake fits the layout, then Start launches a routine that loads the
 * main scene, moves the bar each frame and permits activation once the build is done.
 */
#include "services/PrealoadScreen.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/InputState.h"
#include "platform/scene/SceneLoader.h"

namespace tw {

float PrealoadScreen::MatchFor(Vec2 screenSize) {
    // A window of zero height gets aspect 0 instead of a division by zero, and so matches width.
    // 1080 by 1920 gives 0.5625 and also matches width.
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 0.0f;
    return aspect >= kMatchHeightAspect ? 1.0f : 0.0f;
}

float PrealoadScreen::BarValue(float progress) {
    return std::clamp(progress / SceneLoad::kBuiltProgress, 0.0f, 1.0f) * 100.0f;
}

void PrealoadScreen::Awake() {
    if (UiScaler* scaler = scaler_canvas_0.Get()) {
        scaler->SetMatchWidthOrHeight(MatchFor(scene().input().screenSize));
    }
}

void PrealoadScreen::Start() {
    if (sceneLoader == nullptr) {
        LogWarning("PrealoadScreen has no scene loader: staying on the loading screen");
        return;
    }
    StartRoutine(LoadAsyncScene());
}

Routine PrealoadScreen::LoadAsyncScene() {
    co_await NextFrame();
    load_ = sceneLoader->LoadSceneAsync(kSceneName);
    // Held back before the first wait in the loop, so the scene cannot take over until the
    // progress check below allows it.
    load_->allowSceneActivation = false;
    while (!load_->isDone()) {
        if (UiSlider* bar = slider.Get()) bar->SetValue(BarValue(load_->progress()));
        if (load_->progress() == SceneLoad::kBuiltProgress) load_->allowSceneActivation = true;
        co_await NextFrame();
    }
}

}  // namespace tw
