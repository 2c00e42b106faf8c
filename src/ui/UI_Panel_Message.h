#pragma once
// A small modal box for warnings: a header, a text and an OK button. It shows
// and hides itself (its own layer over every panel), outside the window
// manager's tracking, so the back key leaves it alone.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiViewGroup.h"

namespace tw {

class UI_Panel_Message : public Component {
public:
    static UI_Panel_Message* Instance() { return instance_; }

    Ref<UiLabel> text_header;
    Ref<UiLabel> text_message;
    Ref<UiViewGroup> viewGroup;
    Ref<GameObject> exitButton;
    bool messageActive = false;

    // The exit button shows exactly when _showExitButton.
    void ShowMessage(const std::string& _text_header, const std::string& _text_message,
                     bool _showExitButton);
    void ExitMessage();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    inline static UI_Panel_Message* instance_ = nullptr;
};

}  // namespace tw
