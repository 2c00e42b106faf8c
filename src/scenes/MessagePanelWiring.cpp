// The warning box: its own layer over every panel, hidden until a message.
#include "platform/ui/UiViewGroup.h"
#include "scenes/InterfaceBuilder.h"
#include "scenes/UiLayoutBuilder.h"
#include "ui/UI_Panel_Message.h"

namespace tw {

void InterfaceBuilder::BuildMessagePanel() const {
    UiLayoutBuilder ui(scene_, layouts_.message);
    GameObject& root = ui.Build();
    root.AddComponent<UiViewGroup>().SetShown(false);
    UI_Panel_Message& panel = root.AddComponent<UI_Panel_Message>();
    panel.text_header = ui.Component<UiLabel>("text_header");
    panel.text_message = ui.Component<UiLabel>("text_message");
    panel.exitButton = ui.Element("button_ok");
    ui.Component<UiButton>("button_ok").onPress.Subscribe(&panel, [&panel] {
        panel.ExitMessage();
    });
}

}  // namespace tw
