/*
 * Wraps the loading scene's construction in a recipe whose single step calls Build. Build sets the
 * screen size, creates the interface, binds the caption and makes the progress bar before the
 * PrealoadScreen that refers to them.
 */
#include "scenes/LoadingSceneBuilder.h"

#include "platform/input/InputState.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiSlider.h"
#include "scenes/UiLayoutBuilder.h"
#include "services/PrealoadScreen.h"

namespace tw {

namespace {

// The bar's fill follows the slider's value.
UiSlider& Bar(const UiLayoutBuilder& ui) {
    UiImage& fill = ui.Component<UiImage>("Fill");
    fill.fillMethod = UiFillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    UiSlider& slider = ui.Element("slider").AddComponent<UiSlider>();
    // Progress is counted up to 100 while the fill uses the normalized value: with a minimum of 0,
    // a value of 25 fills a quarter.
    slider.SetMaxValue(100.0f);
    slider.interactable = false;
    slider.onChange.Subscribe(&slider, [bar = Ref<UiSlider>(slider), image = Ref<UiImage>(fill)] {
        if (bar && image) image->fillAmount = bar->NormalizedValue();
    });
    return slider;
}

}  // namespace

SceneRecipe LoadingSceneBuilder::Recipe(const UiLayout& layout, SceneLoader& loader,
                                        Vec2 screenSize) {
    SceneRecipe recipe;
    recipe.settings.name = kSceneName;
    // The step keeps its own copy of the layout but only a reference to the loader, which must
    // therefore outlive the recipe.
    recipe.steps.push_back(
        [layout, &loader, screenSize](Scene& scene) { Build(scene, layout, loader, screenSize); });
    return recipe;
}

void LoadingSceneBuilder::Build(Scene& scene, const UiLayout& layout, SceneLoader& loader,
                                Vec2 screenSize) {
    scene.input().screenSize = screenSize;
    UiLayoutBuilder ui(scene, layout);
    // The result is dereferenced at once, so the layout's root must carry a UiScaler.
    UiScaler& scaler = *ui.Build().GetComponent<UiScaler>();
    const std::string key = ui.Component<UiLabel>("Caption").text;
    ui.Element("Caption").AddComponent<LocalizedLabel>().Bind(key);
    UiSlider& slider = Bar(ui);

    // A template, so the fields are wired before the screen wakes and fits the layout.
    scene.Instantiate(
        [&](GameObject& root) {
            PrealoadScreen& screen = root.AddComponent<PrealoadScreen>();
            screen.slider = slider;
            screen.scaler_canvas_0 = scaler;
            screen.sceneLoader = &loader;
        },
        "PrealoadScreen", Vec3(0.0f));
}

}  // namespace tw
