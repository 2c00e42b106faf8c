/*
 * Finds scene objects by name and plays taps, presses, holds and the back key on them through the
 * session. A name that leads to nothing usable gives Missing and a button that does not take the
 * press gives Refused; Explain puts the result into words.
 */
#include "SimInterface.h"

#include "SimSession.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"

namespace tw {

namespace {

// An object without a UiButton gives nullptr as well, so callers report it as Missing.
UiButton* FindButton(Scene& scene, const std::string& name) {
    GameObject* object = scene.Find(name);
    return object != nullptr ? object->GetComponent<UiButton>() : nullptr;
}

}  // namespace

// Done means that the object was active, not that one of its components reacted to the tap.
CommandResult SimInterface::Tap(const std::string& name) {
    GameObject* object = session_.scene().Find(name);
    if (object == nullptr || !object->activeInHierarchy()) return CommandResult::Missing;
    for (const auto& component : object->components())
        if (component->IsActiveAndEnabled()) component->OnTap();
    return CommandResult::Done;
}

CommandResult SimInterface::Press(const std::string& name) {
    UiButton* button = FindButton(session_.scene(), name);
    if (button == nullptr) return CommandResult::Missing;
    return button->Press() ? CommandResult::Done : CommandResult::Refused;
}

CommandResult SimInterface::Hold(const std::string& name, double seconds) {
    UiButton* button = FindButton(session_.scene(), name);
    if (button == nullptr) return CommandResult::Missing;
    if (!button->IsInteractable()) return CommandResult::Refused;
    // The button may be destroyed while the game advances, so it is held through a Ref and gets
    // its onUp only if it still exists.
    const Ref<UiButton> held(button);
    button->onDown.Invoke();
    session_.Advance(seconds);
    if (UiButton* still = held.Get(); still != nullptr) still->onUp.Invoke();
    return CommandResult::Done;
}

void SimInterface::Back() { session_.PressBack(); }

const char* SimInterface::Explain(CommandResult result) {
    switch (result) {
        case CommandResult::Done:
            return "done";
        case CommandResult::Missing:
            return "no such object is shown";
        case CommandResult::Refused:
            return "the button is not interactable; nothing pressed";
    }
    return "";
}

}  // namespace tw
