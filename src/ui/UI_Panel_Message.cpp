/*
 * Fills one shared message box and shows or hides it through its view group. Hiding leaves the
 * game object active, so Instance() still finds it for the next message.
 */
#include "ui/UI_Panel_Message.h"

namespace tw {

void UI_Panel_Message::Awake() {
    instance_ = this;
    viewGroup = gameObject().GetComponent<UiViewGroup>();
}

void UI_Panel_Message::Start() {
    // A message shown before Start ran has set messageActive and must stay up.
    if (!messageActive) ExitMessage();
}

void UI_Panel_Message::OnDestroy() {
    // If a newer box has registered itself, destroying the old one must not clear its pointer.
    if (instance_ == this) instance_ = nullptr;
}

void UI_Panel_Message::ShowMessage(const std::string& _text_header,
                                   const std::string& _text_message, bool _showExitButton) {
    if (GameObject* exit = exitButton.Get()) exit->SetActive(_showExitButton);
    if (UiViewGroup* group = viewGroup.Get()) group->SetShown(true);
    messageActive = true;
    if (UiLabel* header = text_header.Get()) header->text = _text_header;
    if (UiLabel* message = text_message.Get()) message->text = _text_message;
}

void UI_Panel_Message::ExitMessage() {
    messageActive = false;
    if (UiViewGroup* group = viewGroup.Get()) group->SetShown(false);
}

}  // namespace tw
