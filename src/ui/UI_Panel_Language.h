#pragma once
// The choice of language: twelve buttons in the order of the language table
// (Localization::AvailableLanguages), each under the language's own name. The
// current language's button is highlighted, also at once when the language
// changes; closing the panel shows the new name on the settings panel.
#include <vector>

#include "platform/scene/Ref.h"
#include "ui/UI_Button_Language.h"
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Language : public UI_Panel<UI_Panel_Language> {
public:
    static constexpr const char* kNameKey = "language_name";

    std::vector<Ref<UI_Button_Language>> buttons;

    void SetPanel();
    void ClosePanel();
    void CheckLanguage();
    // The language switch each button is bound to.
    void ChooseLanguage(int idx);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tw
