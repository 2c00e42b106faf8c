/*
 * Assembles the tutorial from its script: the dialogue, the pointing hands, the button blocks, the
 * 3D markers and the list of start actions. The dialogue comes first because it creates the panel
 * component that most later steps fill. Those steps look up elements and objects that must already
 * be in the scene, so the interface, the office and the camera have to be built before this. A
 * name from the script that cannot be found stops the build with a DataError instead of leaving an
 * empty field.
 */
#include "scenes/TutorialBuilder.h"

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/DataError.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiViewGroup.h"
#include "scenes/UiLayoutBuilder.h"
#include "ui/ButtonBlock.h"
#include "ui/UI_Panel_Tutorial.h"
#include "ui/UI_Windows.h"

namespace tw {

namespace {

constexpr float kHandSize = 190.0f;  // layer units of the layer it points in
constexpr Vec4 kSkin{1.0f, 0.85f, 0.69f, 1.0f};
// How far the fingertip goes past the element's edge.
constexpr float kTipInside = 10.0f;
// Each DataError thrown below carries this name, so a wrong entry can be traced to the script.
const std::string kScript = TutorialBuilder::kScriptFile;

// The hand's fingertip just reaches into its element's edge.
void Point(UiRect& rect, const std::string& points) {
    // The anchor is the edge the hand comes from and the pivot is the fingertip: a hand pointing
    // up hangs from the bottom edge by its top. Anything other than up or right is placed as down.
    const Vec2 from = points == "up"      ? Vec2(0.5f, 0.0f)
                      : points == "right" ? Vec2(0.0f, 0.5f)
                                          : Vec2(0.5f, 1.0f);
    const Vec2 pivot = points == "up"      ? Vec2(0.5f, 1.0f)
                       : points == "right" ? Vec2(1.0f, 0.5f)
                                           : Vec2(0.5f, 0.0f);
    rect.SetAnchors(from, from);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(Vec2(kHandSize));
    // Moves the tip from the edge towards the element's middle. For up, the anchor (0.5, 0) less
    // the middle is (0, -0.5), times -2 and 10 gives (0, 10), ten units up; right gives (10, 0)
    // and down (0, -10).
    rect.SetAnchoredPosition((from - Vec2(0.5f)) * -2.0f * kTipInside);
}

}  // namespace

UI_Panel_Tutorial& TutorialBuilder::Build() {
    UI_Panel_Tutorial& tutorial = BuildDialogue();
    BuildHands(tutorial);
    BuildBlocks();
    BuildMarkers(tutorial);
    TakeHud(tutorial);
    TakeSteps(tutorial);
    return tutorial;
}

UI_Panel_Tutorial& TutorialBuilder::BuildDialogue() {
    UiLayoutBuilder ui(scene_, layout_);
    GameObject& root = ui.Build();
    UiViewGroup& group = root.AddComponent<UiViewGroup>();
    // The dialogue is hidden through its view group, while its object stays active.
    group.SetShown(false);
    // The scaler is registered only if the window manager already exists; it is not added later
    // from here.
    if (UI_Windows* windows = UI_Windows::Instance())
        windows->scaler_canvas_2.push_back(root.GetComponent<UiScaler>());
    UI_Panel_Tutorial& tutorial = root.AddComponent<UI_Panel_Tutorial>();
    tutorial.cg = &group;
    tutorial.texts_tutorial_start = script_.texts_tutorial_start;
    tutorial.texts_tutorial_office = script_.texts_tutorial_office;
    tutorial.texts_tutorial_prestige = script_.texts_tutorial_prestige;
    tutorial.cameraParentPositions = script_.cameraParentPositions;
    tutorial.camSpeed = script_.camSpeed;
    tutorial.startMoney = script_.startMoney;
    tutorial.text_message = &ui.Element("text_message").AddComponent<LocalizedLabel>();
    tutorial.button_next = &ui.Element("button_next");
    ui.Component<UiButton>("button_next").onPress.Subscribe(&tutorial, [&tutorial] {
        tutorial.Button();
    });
    return tutorial;
}

// Each hand is a child of the element it points at, so it slides and scrolls
// with it; it starts hidden.
void TutorialBuilder::BuildHands(UI_Panel_Tutorial& tutorial) const {
    for (std::size_t i = 0; i < script_.hands.size(); ++i) {
        const TutorialScript::Hand& hand = script_.hands[i];
        GameObject& hand_object =
            scene_.CreateObject("tutorialHand_" + std::to_string(i), &Element(hand.under));
        Point(hand_object.AddComponent<UiRect>(), hand.points);
        UiImage& image = hand_object.AddComponent<UiImage>();
        // The plain picture is the one pointing down; the others add their direction, as in
        // hand_up.
        image.picture = hand.points == "down" ? "hand" : "hand_" + hand.points;
        image.color = kSkin;
        // The hand lies over the button it points at, so it must not catch the press meant for
        // that button.
        image.raycastTarget = false;
        image.dimsWithControl = false;  // it points at the button while the money is short too
        hand_object.SetActive(false);
        tutorial.tutorialHands.emplace_back(&hand_object);
    }
}

void TutorialBuilder::BuildBlocks() const {
    for (const TutorialScript::Block& block : script_.blocks) {
        GameObject& button = Element(block.button);
        // Checked here because a block makes sense only on a button; a wrong script entry then
        // fails while building and not during play.
        if (button.GetComponent<UiButton>() == nullptr)
            throw DataError(kScript, block.button.element, "this element is not a button");
        button.AddComponent<ButtonBlock>().whenActive_Tut_start = block.whenActive_Tut_start;
    }
}

// The indicator bobs wherever it is put; the arrow over the office waits for
// the office tutorial.
void TutorialBuilder::BuildMarkers(UI_Panel_Tutorial& tutorial) const {
    const std::shared_ptr<const ClipSet> clips = clips_.Get("tutorial_arrow");
    GameObject& indicator = scene_.CreateObject("TutorialIndicator");
    scene_.CreateObject("Marker", &indicator).look = "tutorial_hand";
    // The animator is on the parent and the look on its Marker child, so the clip's motion can be
    // kept apart from where the parent is placed.
    indicator.AddComponent<Animator>(clips).Play("tutorial_arrow_idle");
    indicator.SetActive(false);
    tutorial.indicator3D = &indicator;
    GameObject& arrow = scene_.CreateObject("TutorialArrow");
    // Four units above the office, read once: the arrow does not follow if the office is moved
    // afterwards.
    arrow.transform().SetPosition(Object("Office").transform().Position() + Vec3(0.0f, 4.0f, 0.0f));
    GameObject& marker = scene_.CreateObject("Marker", &arrow);
    marker.look = "tutorial_arrow";
    // At zero scale the arrow is invisible although its object is active, unlike the indicator,
    // which is switched off.
    marker.transform().SetLocalScale(Vec3(0.0f));
    tutorial.anim_arrow = &arrow.AddComponent<Animator>(clips);
    tutorial.CameraParent = &Object("Main Camera");
}

void TutorialBuilder::TakeHud(UI_Panel_Tutorial& tutorial) const {
    // Goes through Element, so a button missing from the HUD layer throws.
    const auto hud = [this](const char* name) { return Ref<GameObject>(&Element({"HUD", name})); };
    tutorial.button_store = hud("button_store");
    tutorial.button_x2 = hud("button_x2AD");
    tutorial.button_stats = hud("button_stats");
    tutorial.button_prestige = hud("button_prestige");
}

void TutorialBuilder::TakeSteps(UI_Panel_Tutorial& tutorial) const {
    for (const std::vector<TutorialScript::Action>& step : script_.steps) {
        // A step without actions still adds an empty list, which keeps the step numbers equal to
        // the script's.
        std::vector<TutorialAction>& actions = tutorial.tutorial_start_events.emplace_back();
        for (const TutorialScript::Action& a : step) {
            // An empty target means the action needs no object; a name that is given must be
            // found, or Object throws.
            actions.push_back({a.kind, a.index, a.target.empty() ? nullptr : &Object(a.target)});
        }
    }
}

// Searches only inside the named layer, so layers may reuse element names. Within a layer the
// first match wins, so a repeated name reaches just one of its elements.
GameObject& TutorialBuilder::Element(const TutorialScript::Place& place) const {
    GameObject* layer = scene_.Find(place.layer);
    if (layer == nullptr) throw DataError(kScript, place.layer, "no such interface layer");
    std::vector<UiRect*> rects;
    layer->GetComponentsInChildren<UiRect>(rects);
    for (UiRect* rect : rects) {
        if (rect->gameObject().name == place.element) return rect->gameObject();
    }
    throw DataError(kScript, place.element, "no such element in the layer " + place.layer);
}

// "Producer_0/Building" names a child: a producer's object stays at the origin,
// its building stands where a player sees it.
GameObject& TutorialBuilder::Object(const std::string& name) const {
    const std::size_t slash = name.find('/');
    // Without a slash, find returns npos and substr takes the whole name. For Producer_0/Building
    // the slash is at 10, so Producer_0 is looked up in the scene and Building below it.
    GameObject* object = scene_.Find(name.substr(0, slash));
    if (object != nullptr && slash != std::string::npos) {
        Transform* child = object->transform().Find(name.substr(slash + 1));
        // A missing child clears the pointer, so it ends in the same error as a missing parent,
        // with the full name in the message.
        object = child != nullptr ? &child->gameObject() : nullptr;
    }
    if (object == nullptr) throw DataError(kScript, name, "no such object in the factory");
    return *object;
}

}  // namespace tw
