#pragma once
// Builds the tutorial into MainScene, after the interface: its layer (the
// dialogue, data/ui/tutorial.json) with UI_Panel_Tutorial on the root, the
// pointing hands under the interface elements they point at, the locks on the
// buttons the start tutorial holds (ButtonBlock), the 3D indicator and the
// office's arrow in the factory, and the step actions with their targets
// found by object name. A missing element or object stops the build with the
// file and the name.
#include <string>

#include "platform/anim/ClipLibrary.h"
#include "scenes/TutorialScript.h"
#include "scenes/UiLayout.h"

namespace tw {

class GameObject;
class Scene;
class UI_Panel_Tutorial;

class TutorialBuilder {
public:
    static constexpr const char* kScriptFile = "scene/tutorial.json";

    TutorialBuilder(Scene& scene, const UiLayout& layout, const TutorialScript& script,
                    const ClipLibrary& clips)
        : scene_(scene), layout_(layout), script_(script), clips_(clips) {}

    UI_Panel_Tutorial& Build();

private:
    UI_Panel_Tutorial& BuildDialogue();
    void BuildHands(UI_Panel_Tutorial& tutorial) const;
    void BuildBlocks() const;
    void BuildMarkers(UI_Panel_Tutorial& tutorial) const;
    void TakeHud(UI_Panel_Tutorial& tutorial) const;
    void TakeSteps(UI_Panel_Tutorial& tutorial) const;
    GameObject& Element(const TutorialScript::Place& place) const;
    GameObject& Object(const std::string& name) const;

    Scene& scene_;
    const UiLayout& layout_;
    const TutorialScript& script_;
    const ClipLibrary& clips_;
};

}  // namespace tw
