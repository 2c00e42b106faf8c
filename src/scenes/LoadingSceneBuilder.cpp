#include "scenes/LoadingSceneBuilder.h"

#include "platform/core/JsonReader.h"
#include "platform/input/InputState.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiSlider.h"
#include "services/PrealoadScreen.h"

namespace tw {

namespace {

Vec2 Pair(const JsonReader& r) {
    const std::vector<double> v = r.Numbers(2);
    return Vec2(static_cast<float>(v[0]), static_cast<float>(v[1]));
}

Vec4 Colour(const JsonReader& r) {
    const auto colour = ParseHexColor(r.String());
    if (!colour) r.Fail("expected a colour \"#RRGGBB\"");
    return *colour;
}

LoadingSceneBuilder::Text TextOf(const JsonReader& r, const char* textField) {
    return {r[textField].String(), Pair(r["pos"]), Pair(r["size"]), r["fontSize"].Float(),
            Colour(r["color"])};
}

GameObject& Element(Scene& scene, const std::string& name, GameObject& parent) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<UiRect>();
    return object;
}

UiLabel& Label(Scene& scene, const std::string& name, const LoadingSceneBuilder::Text& text,
               GameObject& parent) {
    GameObject& object = Element(scene, name, parent);
    object.GetComponent<UiRect>()->Place(Vec2(0.5f), text.size, text.position);
    UiLabel& label = object.AddComponent<UiLabel>();
    label.text = text.text;
    label.fontSize = text.fontSize;
    label.color = text.colour;
    label.raycastTarget = false;
    return label;
}

// The bar: a track with a left-to-right fill that follows the slider's value.
UiSlider& Bar(Scene& scene, const LoadingSceneBuilder::Layout& layout, GameObject& parent) {
    GameObject& track = Element(scene, "slider", parent);
    track.GetComponent<UiRect>()->Place(Vec2(0.5f), layout.barSize, layout.barPosition);
    track.AddComponent<UiImage>().color = layout.barBack;
    GameObject& fillObject = Element(scene, "Fill", track);
    fillObject.GetComponent<UiRect>()->Stretch(6.0f);
    UiImage& fill = fillObject.AddComponent<UiImage>();
    fill.color = layout.barFill;
    fill.fillMethod = UiFillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    UiSlider& slider = track.AddComponent<UiSlider>();
    slider.SetMaxValue(100.0f);
    slider.onChange.Subscribe(&slider, [bar = Ref<UiSlider>(slider), image = Ref<UiImage>(fill)] {
        if (bar && image) image->fillAmount = bar->NormalizedValue();
    });
    return slider;
}

}  // namespace

LoadingSceneBuilder::Layout LoadingSceneBuilder::LoadLayout(const std::string& dataFolder) {
    const JsonReader r = JsonReader::Load(dataFolder + "/ui/loading.json");
    Layout layout;
    layout.referenceResolution = Pair(r["referenceResolution"]);
    layout.background = Colour(r["background"]);
    layout.title = TextOf(r["title"], "text");
    layout.caption = TextOf(r["caption"], "key");
    const JsonReader bar = r["bar"];
    layout.barPosition = Pair(bar["pos"]);
    layout.barSize = Pair(bar["size"]);
    layout.barBack = Colour(bar["back"]);
    layout.barFill = Colour(bar["fill"]);
    return layout;
}

SceneRecipe LoadingSceneBuilder::Recipe(const Layout& layout, SceneLoader& loader,
                                        Vec2 screenSize) {
    SceneRecipe recipe;
    recipe.settings.name = kSceneName;
    recipe.steps.push_back(
        [layout, &loader, screenSize](Scene& scene) { Build(scene, layout, loader, screenSize); });
    return recipe;
}

void LoadingSceneBuilder::Build(Scene& scene, const Layout& layout, SceneLoader& loader,
                                Vec2 screenSize) {
    scene.input().screenSize = screenSize;
    GameObject& canvas = scene.CreateObject("Canvas");
    UiScaler& scaler = canvas.AddComponent<UiScaler>();
    scaler.SetReferenceResolution(layout.referenceResolution);
    GameObject& background = Element(scene, "Background", canvas);
    background.GetComponent<UiRect>()->Stretch();
    background.AddComponent<UiImage>().color = layout.background;
    Label(scene, "Title", layout.title, canvas);
    Label(scene, "Caption", layout.caption, canvas)
        .gameObject()
        .AddComponent<LocalizedLabel>()
        .Bind(layout.caption.text);
    UiSlider& slider = Bar(scene, layout, canvas);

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
