#pragma once
// Drives MainScene's interface as a player does, for scene tests, the
// simulator's scripts and automatic players. Every command goes through the
// scene's input: a tap presses and releases the pointer over the building
// (the interface's hit test and the tap rule decide, as for a real tap), a
// press does the same over the button's (or switch's) centre, a hold keeps the pointer down
// while the game runs. Each frame is one fixed step; a tap or a press takes
// two frames. A building off the screen or under the interface (a HUD button
// over it) is first brought into the middle of the view as a player pans to
// it; a button scrolled out of its list is scrolled in.
//
// Results say what happened in one line: a press of a disabled or covered
// button, or of one outside the window (a panel still sliding in), changes
// nothing and says so (ok false).
#include <functional>
#include <map>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/ObjectId.h"
#include "ui/UiCommand.h"

namespace tw {

class GameObject;
class Scene;
class TouchCamera;
class UiButton;
class UiSelectable;

struct UiCommandResult {
    bool ok = true;
    std::string text;  // one line, or the JSON of a dump
};

class UiCommands {
public:
    explicit UiCommands(Scene& scene, float frameTime = 1.0f / 60.0f)
        : scene_(&scene), frameTime_(frameTime) {}

    // The scene the commands drive from now on (a driver that replaced its
    // scene, e.g. after a prestige reload, also within a running command).
    void SetScene(Scene& scene) { scene_ = &scene; }

    // Who runs a frame instead of the plain step (a driver that counts frames
    // or samples them sets it); empty: the scene steps itself.
    void SetFrameStep(std::function<void()> step) { frameStep_ = std::move(step); }

    UiCommandResult Run(const UiCommand& command);
    // Parses and runs one line; a line that does not parse throws UiCommandError.
    UiCommandResult Run(const std::string& line);

    UiCommandResult Tap(const std::string& building);
    UiCommandResult Press(const std::string& button);
    UiCommandResult Hold(const std::string& button, double seconds);
    UiCommandResult Back();
    UiCommandResult Wait(double seconds);
    // Runs the game `seconds` in fixed frames, as Wait does, without its report
    // (which lists the shown panels: a look at the laid-out interface).
    void Frames(double seconds);
    UiCommandResult Open(const std::string& panel, int index);
    // The shown layers ("HUD", "panel_Producer", ...) with their visible texts,
    // buttons, sliders and switches by element name, and the window manager's
    // state, as JSON with sorted keys.
    std::string Dump();

    // The name a tap takes for a building's scene object ("Producer_3" is
    // "F_Producer_3", "Sign" "Parking_Sign", a solar cell its own), "" for
    // anything else.
    static std::string BuildingNameOf(const std::string& object);

    // The names of the panels shown now ("panel_Producer"), in the order the
    // scene made them (the catalogue's), whichever is in front.
    std::string ShownPanels();
    // Where a tap on the building lands on the screen, panning there first when
    // it is out of view; false for no such building or one that cannot be seen.
    bool ScreenPointOf(const std::string& building, Vec2& point);
    // Where a press of the button lands, scrolled into view first; false with
    // `why` when it is not shown, not interactable, covered or off the screen.
    bool ScreenPointOfButton(const std::string& button, Vec2& point, std::string& why);

private:
    void Frame();
    GameObject* FindBuilding(const std::string& name) const;
    TouchCamera* FindCamera();
    // The shown button or switch of that name in front, or nullptr with `why` set.
    UiSelectable* FindButton(const std::string& name, std::string& why);
    // Whether any object of the scene, shown or not, has a button or switch of that name.
    bool AnyControlNamed(const std::string& name);
    // Where to press it, after scrolling it into view; false with `why` when covered.
    bool PressPoint(UiSelectable& button, Vec2& point, std::string& why);
    // The shown, interactable, uncovered button or switch of that name and where to press it.
    UiSelectable* Reach(const std::string& name, Vec2& point, std::string& why);
    void PressAndRelease(Vec2 point, double seconds);

    Scene* scene_;
    float frameTime_;
    std::function<void()> frameStep_;
    // Objects found by AnyControlNamed, by the name asked for. An id is only a
    // hint: whatever it reads in the scene now is checked again.
    std::map<std::string, ObjectId> controlsNamed_;
    ObjectId camera_;  // the pannable camera's object, a hint as above
};

}  // namespace tw
