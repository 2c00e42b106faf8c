/*
 * Plays parsed commands against a running scene and reports the outcome as a success flag with a
 * line of text. Taps find a screen point through the building's collider and the camera; presses
 * and holds find theirs through Reach, which searches the canvas's node tree and proves that the
 * control would receive the pointer. Both then go through PressAndRelease, so the game sees
 * ordinary input. Game time passes in Frame alone, and the results are read from the scene after
 * the frames have run.
 */
#include "ui/UiCommands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "input/TouchCamera.h"
#include "platform/input/InputState.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSwitch.h"
#include "ui/ButtonHoldController.h"
#include "ui/TutorialPointers.h"
#include "ui/UI_Windows.h"

namespace tw {

namespace {

// A group alpha below this counts as hidden in Shown and Dump, so a faded-out panel is left out
// even while its object is active.
constexpr float kInvisible = 0.004f;

// Building names scripts use, and the scene objects they stand for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kBuildingNames{{
    {"F_Producer_", "Producer_"},
    {"F_Entrance_", "Entrance_"},
    {"F_Departure_", "Departure_"},
    {"F_RestArea_", "RestArea_"},
    {"F_Office", "Office"},
    {"Parking_Sign", "Sign"},
}};

GameObject& LayerRoot(GameObject& object) {
    Transform* t = &object.transform();
    while (t->Parent() != nullptr) t = t->Parent();
    return t->gameObject();
}

bool IsLayer(const GameObject& root) { return root.GetComponent<UiScaler>() != nullptr; }

std::string FullName(GameObject& object) { return LayerRoot(object).name + "/" + object.name; }

// Whether `name` is the element's name, or its layer's and its own joined by a slash.
bool Answers(GameObject& object, const std::string& name) {
    if (object.name == name) return true;
    const std::size_t own = object.name.size();
    // The name is matched from its end, since an element's own name may hold a slash. For
    // panel_Office/card_3/button_buy and an element card_3/button_buy (17 characters), the slash
    // is expected at 30 - 17 - 1 = 12 and the 12 characters before it must be the layer's name.
    // The length test comes first because these unsigned sums would wrap round on a shorter name.
    if (name.size() < own + 1 || name.compare(name.size() - own, own, object.name) != 0 ||
        name[name.size() - own - 1] != '/')
        return false;
    return name.compare(0, name.size() - own - 1, LayerRoot(object).name) == 0;
}

// The button or switch on the element, if any.
UiSelectable* ControlOf(const GameObject& object) {
    if (UiSelectable* button = object.GetComponent<UiButton>()) return button;
    return object.GetComponent<UiSwitch>();
}

bool Shown(UiCanvas& canvas, const UiRect& rect) {
    return rect.gameObject().activeInHierarchy() && canvas.NodeIndexOf(rect) >= 0 &&
           canvas.GroupStateOf(rect).alpha >= kInvisible;
}

// The node of an element, or -1 when it is not in the laid-out tree.
int NodeOf(UiCanvas& canvas, const Component& c) {
    const UiRect* rect = c.gameObject().GetComponent<UiRect>();
    return rect != nullptr ? canvas.NodeIndexOf(*rect) : -1;
}

bool Visible(const UiNode& node) {
    // An element scrolled out of its clip, or one without width or height, leaves no area here and
    // so does not count as visible.
    const UiBox seen = node.screenBox.Intersect(node.clip);
    return seen.min.x < seen.max.x && seen.min.y < seen.max.y;
}

UiCommandResult Fail(std::string text) { return {false, std::move(text)}; }

}  // namespace

void UiCommands::Frame() {
    // A step function that has been set replaces both calls below, the end of the input frame
    // included. In the default path EndFrame follows Step, so input set before Frame is still
    // there when the scene steps.
    if (frameStep_) {
        frameStep_();
        return;
    }
    scene_->Step(frameTime_);
    scene_->input().EndFrame();
}

void UiCommands::Frames(double seconds) {
    // Rounded to the nearest frame: at 1/60 s a frame, 0.5 s gives 30 frames, and anything under
    // half a frame gives none. The parser's limit of a day keeps the count small enough for a long
    // at such rates.
    const long frames = std::lround(seconds / frameTime_);
    for (long i = 0; i < frames; ++i) Frame();
}

// A malformed line leaves here as a UiCommandError from Parse; a command that is well formed but
// cannot be carried out comes back as a failed result instead.
UiCommandResult UiCommands::Run(const std::string& line) { return Run(UiCommand::Parse(line)); }

UiCommandResult UiCommands::Run(const UiCommand& command) {
    using Kind = UiCommand::Kind;
    switch (command.kind) {
        case Kind::Tap:
            return Tap(command.name);
        case Kind::Press:
            return Press(command.name);
        case Kind::Hold:
            return Hold(command.name, command.seconds);
        case Kind::Back:
            return Back();
        case Kind::Wait:
            return Wait(command.seconds);
        case Kind::Open:
            return Open(command.name, command.index);
        case Kind::Dump:
            return {true, Dump()};
        // Blank lines and comments succeed with no text, so a script can hold them freely.
        case Kind::None:
            return {true, ""};
    }
    // The switch has no default, which lets the compiler warn when a new Kind lacks a case; this
    // return serves only a value outside the enumeration.
    return {true, ""};
}

// ---- buildings ----

GameObject* UiCommands::FindBuilding(const std::string& name) const {
    // Only the prefix is exchanged and the rest is kept: F_Producer_3 becomes Producer_3 and
    // Parking_Sign becomes Sign. A name that matches no prefix is looked up unchanged, which is
    // how F_PV_Cell_4 and plain object names work.
    for (const auto& [script, object] : kBuildingNames) {
        if (name.rfind(script, 0) == 0) {
            return scene_->Find(std::string(object) + name.substr(script.size()));
        }
    }
    return scene_->Find(name);
}

// The reverse of FindBuilding, with an empty string for an object that is no building.
std::string UiCommands::BuildingNameOf(const std::string& object) {
    const auto numbered = [&object](std::string_view prefix) {
        return object.size() > prefix.size() && object.rfind(prefix, 0) == 0 &&
               object.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
    };
    for (const auto& [script, scene] : kBuildingNames) {
        // An entry ending in an underscore takes a number after it, the others must match whole:
        // Producer_12 gives F_Producer_12, while Producer_3_Floor and Office2 give nothing.
        if (object == scene || (scene.back() == '_' && numbered(scene)))
            return std::string(script) + object.substr(scene.size());
    }
    // These cells carry the same name in scripts and in the scene, so they have no row in the
    // table.
    return numbered("F_PV_Cell_") ? object : "";
}

// Not a plain query: when the building is off the screen or behind the interface, this moves the
// camera and runs a frame.
bool UiCommands::ScreenPointOf(const std::string& name, Vec2& point) {
    GameObject* building = FindBuilding(name);
    if (building == nullptr || !building->activeInHierarchy()) return false;
    const Collider* collider = building->GetComponentInChildren<Collider>();
    if (collider == nullptr) return false;
    // The collider's centre is in local space; the 1 as fourth component makes the matrix apply
    // its translation as well.
    const Vec3 centre =
        Vec3(collider->gameObject().transform().LocalToWorld() * Vec4(collider->center, 1.0f));
    const Vec2 screen = scene_->input().screenSize;
    point = scene_->camera().WorldToScreenPoint(centre, screen);
    const UiBox window{Vec2(0.0f), screen};
    // On the screen and not under a button or panel: tap it where it is.
    if (window.Contains(point) && scene_->ui().FrontNodeAt(point) < 0) return true;
    // Off the screen or under the interface: pan there as a player would, then look again.
    TouchCamera* camera = FindCamera();
    if (camera == nullptr) return false;
    // The camera object is put at the building's x and z with height 0, and the scene steps once
    // before the centre is projected again.
    camera->gameObject().transform().SetPosition(Vec3(centre.x, 0.0f, centre.z));
    Frame();
    point = scene_->camera().WorldToScreenPoint(centre, screen);
    return window.Contains(point);
}

// The camera found last time is checked again first: a player pans for most taps.
TouchCamera* UiCommands::FindCamera() {
    if (const GameObject* known = scene_->Get(camera_))
        if (TouchCamera* camera = known->GetComponent<TouchCamera>()) return camera;
    TouchCamera* camera = nullptr;
    // The walk over the objects cannot stop early, so the null test keeps the first camera found.
    scene_->ForEachObject([&](GameObject& o) {
        if (camera == nullptr) camera = o.GetComponent<TouchCamera>();
    });
    camera_ = camera != nullptr ? camera->gameObject().id() : ObjectId{};
    return camera;
}

UiCommandResult UiCommands::Tap(const std::string& name) {
    Vec2 point;
    if (!ScreenPointOf(name, point))
        return Fail("tap " + name + ": no such building on the screen");
    // Taken after ScreenPointOf, which may have run a frame of its own, so that the comparison
    // covers the tap alone. An unchanged list still counts as success, with the text "nothing
    // opened".
    const std::string before = ShownPanels();
    PressAndRelease(point, 0.0);
    const std::string after = ShownPanels();
    return {true, "tap " + name + ": " + (after == before ? "nothing opened" : "shown " + after)};
}

// ---- buttons ----

// Only laid-out elements can be shown, so the interface's tree is searched,
// not the whole scene; a name the tree lacks is looked up everywhere to say why.
UiSelectable* UiCommands::FindButton(const std::string& name, std::string& why) {
    UiCanvas& canvas = scene_->ui();
    const std::vector<UiNode>& nodes = canvas.Nodes();
    bool exists = false;
    // Later nodes are drawn over earlier ones: the first shown match from the back is in front.
    for (std::size_t i = nodes.size(); i-- > 0;) {
        GameObject& o = *nodes[i].object;
        UiSelectable* control = Answers(o, name) ? ControlOf(o) : nullptr;
        if (control == nullptr) continue;
        const UiRect* rect = o.GetComponent<UiRect>();
        if (rect != nullptr && Shown(canvas, *rect)) return control;
        // A match that is laid out but hidden already settles the reason, which spares the search
        // of the whole scene below.
        exists = true;
    }
    why = exists || AnyControlNamed(name) ? "not shown" : "no such button";
    return nullptr;
}

// The object found last time is checked again first (a player may look for a
// hidden button every second): only when it has gone is the scene searched.
bool UiCommands::AnyControlNamed(const std::string& name) {
    if (const auto known = controlsNamed_.find(name); known != controlsNamed_.end()) {
        GameObject* o = scene_->Get(known->second);
        // The id may still lead to an object that has since been renamed or lost its control, so
        // both are tested again.
        if (o != nullptr && Answers(*o, name) && ControlOf(*o) != nullptr) return true;
        // The stale entry has to go first, because emplace below does not overwrite an existing
        // key. Names that are not found are not remembered and are searched for again on the next
        // call.
        controlsNamed_.erase(known);
    }
    ObjectId found;
    scene_->ForEachObject([&](GameObject& o) {
        if (found.Empty() && Answers(o, name) && ControlOf(o) != nullptr) found = o.id();
    });
    if (found.Empty()) return false;
    controlsNamed_.emplace(name, found);
    return true;
}

// The button must have a node in the laid-out tree, since the index is used without a test for -1;
// FindButton returns only such controls. On success `why` is left untouched.
bool UiCommands::PressPoint(UiSelectable& button, Vec2& point, std::string& why) {
    UiCanvas& canvas = scene_->ui();
    int node = NodeOf(canvas, button);
    const UiNode& shown = canvas.Nodes()[static_cast<std::size_t>(node)];
    // A control scrolled out of view is brought to the middle of its clip first. The distance is
    // in screen units and is divided by the layer's scale: 400 down the y axis at scale 2 scrolls
    // by 200. The x sign is turned round and the y sign is not. The node is then looked up again,
    // as scrolling can change the layout.
    if (!shown.clip.Contains(shown.screenBox.Center()) && shown.scrollNode >= 0) {
        UiScrollArea& area = *canvas.Nodes()[static_cast<std::size_t>(shown.scrollNode)].scrollArea;
        const float scale = canvas.ScaleFactorOf(*shown.rect);
        const Vec2 off = shown.screenBox.Center() - shown.clip.Center();
        area.ScrollBy(Vec2(-off.x, off.y) / (scale > 0.0f ? scale : 1.0f));
        node = NodeOf(canvas, button);
    }
    const UiNode& at = canvas.Nodes()[static_cast<std::size_t>(node)];
    point = at.screenBox.Center();
    // The hit test knows no window: a panel still sliding in answers far off it.
    if (!UiBox{Vec2(0.0f), scene_->input().screenSize}.Contains(point)) {
        why = "not on the screen";
        return false;
    }
    const int front = canvas.FrontNodeAt(point);
    // The front node is often a label or picture inside the button, so its selectableNode is
    // compared, not the node itself.
    if (front >= 0 && canvas.Nodes()[static_cast<std::size_t>(front)].selectableNode == node)
        return true;
    why = front < 0
              ? "not on the screen"
              : "covered by " + FullName(*canvas.Nodes()[static_cast<std::size_t>(front)].object);
    return false;
}

// The steps run from cheap to costly, and the one that fails fills `why`. PressPoint comes last
// because it may scroll, which a disabled control should not cause. Success leaves `why` as it
// was, and Hold relies on that.
UiSelectable* UiCommands::Reach(const std::string& name, Vec2& point, std::string& why) {
    UiSelectable* button = FindButton(name, why);
    if (button == nullptr) return nullptr;
    if (!button->IsInteractable()) {
        why = "not interactable";
        return nullptr;
    }
    return PressPoint(*button, point, why) ? button : nullptr;
}

// Finds the point without pressing, though it may scroll the control into view as Reach does.
bool UiCommands::ScreenPointOfButton(const std::string& name, Vec2& point, std::string& why) {
    return Reach(name, point, why) != nullptr;
}

// Pointer down over `point`, `seconds` of holding, up again.
void UiCommands::PressAndRelease(Vec2 point, double seconds) {
    InputState& input = scene_->input();
    input.PressPointer(point);
    // Down and up each get a frame of their own, so the scene sees the press even when `seconds`
    // is 0. A hold of 0.5 s at 1/60 s a frame takes 1 + 30 + 1 = 32 frames.
    Frame();
    Frames(seconds);
    input.ReleasePointer(point);
    Frame();
}

// A switch counts as pressed when it flips.
UiCommandResult UiCommands::Press(const std::string& name) {
    std::string why;
    Vec2 point;
    const Ref<UiSelectable> control(Reach(name, point, why));
    if (!control) return Fail("press " + name + ": " + why);
    // Set by the control's own event, so success means that the press was acted on and not merely
    // that the pointer was over it. The frames in between run game code, so the control is held in
    // Refs and tested again afterwards.
    bool pressed = false;
    const Ref<UiButton> button(dynamic_cast<UiButton*>(control.Get()));
    const Ref<UiSwitch> toggle(dynamic_cast<UiSwitch*>(control.Get()));
    (button ? button->onPress : toggle->onChange).Subscribe(this, [&pressed] { pressed = true; });
    PressAndRelease(point, 0.0);
    // The handler refers to a local variable and must be gone before this method returns.
    if (button) button->onPress.Unsubscribe(this);
    if (toggle) toggle->onChange.Unsubscribe(this);
    if (!pressed) return Fail("press " + name + ": the press did not reach it");
    if (toggle) return {true, "press " + name + ": switched " + (toggle->isOn() ? "on" : "off")};
    return {true, "press " + name + ": pressed"};
}

UiCommandResult UiCommands::Hold(const std::string& name, double seconds) {
    std::string why;
    Vec2 point;
    const Ref<UiButton> button(dynamic_cast<UiButton*>(Reach(name, point, why)));
    // An empty `why` means that Reach succeeded and the cast failed, so the control is a switch.
    if (!button) return Fail("hold " + name + ": " + (why.empty() ? "a switch is not held" : why));
    const Ref<ButtonHoldController> hold(button->gameObject().GetComponent<ButtonHoldController>());
    int repeats = 0;
    // A button without a ButtonHoldController is held all the same and still reported as a
    // success; there are just no repeats to count.
    if (hold) hold->onLongClick.Subscribe(this, [&repeats] { ++repeats; });
    PressAndRelease(point, seconds);
    if (hold) hold->onLongClick.Unsubscribe(this);
    const std::string counted = hold ? std::to_string(repeats) + " repeats" : "it does not repeat";
    return {true, "hold " + name + ": held, " + counted};
}

// ---- the rest ----

UiCommandResult UiCommands::Back() {
    const UI_Windows* windows = UI_Windows::Instance();
    const auto tracked = [windows] {
        return windows != nullptr ? std::pair(windows->openedPanelIDX, windows->openedPanel_2_IDX)
                                  : std::pair(-1, -1);
    };
    // The tracked indices are compared, not the shown panels, because a closing full-screen panel
    // stays shown for another 0.5 s.
    const auto before = tracked();
    scene_->input().backKey = true;
    Frame();
    return {true, std::string("back: ") + (tracked() == before ? "nothing closed" : "closing")};
}

UiCommandResult UiCommands::Wait(double seconds) {
    Frames(seconds);
    return {true, "wait: " + ShownPanels()};
}

UiCommandResult UiCommands::Open(const std::string& panel, int index) {
    UI_Windows* windows = UI_Windows::Instance();
    if (windows == nullptr) return Fail("open " + panel + ": no window manager in the scene");
    // This calls the window manager directly, so it works without a visible or interactable
    // button. The frame that follows lets the scene step before the shown panels are read.
    if (!windows->OpenByName(panel, index)) return Fail("open " + panel + ": no such panel");
    Frame();
    return {true, "open " + panel + ": shown " + ShownPanels()};
}

// Shown panels are layers: roots of the interface's tree.
std::string UiCommands::ShownPanels() {
    UiCanvas& canvas = scene_->ui();
    std::vector<const GameObject*> shown;
    const std::vector<UiNode>& nodes = canvas.Nodes();
    // A layer's nodes follow its root: from one root, the next is past its subtree.
    for (std::size_t n = 0; n < nodes.size(); n = static_cast<std::size_t>(nodes[n].end)) {
        const GameObject& o = *nodes[n].object;
        if (o.name.rfind("panel_", 0) == 0 && Shown(canvas, *nodes[n].rect)) shown.push_back(&o);
    }
    // Layers are drawn by sort order; the names are listed in the order the panels were made.
    std::sort(shown.begin(), shown.end(), [](const GameObject* a, const GameObject* b) {
        return a->creationIndex() < b->creationIndex();
    });
    std::string names;
    for (const GameObject* o : shown) names += (names.empty() ? "" : " ") + o->name;
    // Tap compares this text before and after, so it must depend on nothing but which panels are
    // shown; the fixed order above sees to that.
    return names.empty() ? "no panel" : names;
}

std::string UiCommands::Dump() {
    UiCanvas& canvas = scene_->ui();
    nlohmann::json layers = nlohmann::json::object();
    for (const UiNode& node : canvas.Nodes()) {
        GameObject& root = LayerRoot(*node.object);
        if (!IsLayer(root) || canvas.GroupStateOf(*node.rect).alpha < kInvisible || !Visible(node))
            continue;
        // Indexing creates a null entry on a layer's first visible node, which is then given empty
        // buttons and texts. Sliders and switches appear only in layers that have them. Entries
        // are keyed by object name, so of two equal names in one layer the later node's values
        // stay.
        nlohmann::json& layer = layers[root.name];
        if (layer.is_null())
            layer = {{"buttons", nlohmann::json::object()}, {"texts", nlohmann::json::object()}};
        if (const auto* label = dynamic_cast<const UiLabel*>(node.graphic))
            layer["texts"][node.object->name] = label->text;
        if (const auto* button = dynamic_cast<const UiButton*>(node.selectable))
            layer["buttons"][node.object->name] = {{"interactable", button->IsInteractable()}};
        if (const auto* slider = node.object->GetComponent<UiSlider>())
            layer["sliders"][node.object->name] = {{"value", slider->value()},
                                                   {"min", slider->minValue()},
                                                   {"max", slider->maxValue()}};
        if (const auto* toggle = node.object->GetComponent<UiSwitch>())
            layer["switches"][node.object->name] = {{"isOn", toggle->isOn()},
                                                    {"interactable", toggle->IsInteractable()}};
    }
    // Time is rounded to milliseconds: 12.34567 is written as 12.346.
    nlohmann::json dump = {{"layers", layers},
                           {"time", std::round(scene_->time().time * 1000.0) / 1000.0}};
    // What the tutorial points at, only while it points at something.
    TutorialPointers pointers(*scene_);
    const std::vector<std::string> hands = pointers.Hands();
    const std::vector<std::string> markers = pointers.Markers();
    if (!hands.empty() || !markers.empty())
        dump["pointers"] = {{"hands", hands}, {"markers", markers}};
    if (const UI_Windows* windows = UI_Windows::Instance()) {
        dump["anyFullscreenPanelOpened"] = windows->anyFullscreenPanelOpened;
        dump["openedPanelIDX"] = windows->openedPanelIDX;
        dump["openedPanel_2_IDX"] = windows->openedPanel_2_IDX;
    }
    // Indents by one space and keeps non-ASCII text as it is. With the replace handler, invalid
    // UTF-8 in a label becomes a replacement character, where the default handler would throw.
    return dump.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tw
