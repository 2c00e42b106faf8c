/*
 * Labels the language buttons, marks the current one and passes a chosen language to the
 * localization service. ChooseLanguage touches no button itself: the highlight moves when the
 * language change calls back into CheckLanguage, which the panel follows from OnEnable to
 * OnDisable.
 */
#include "ui/UI_Panel_Language.h"

#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "ui/PanelTexts.h"
#include "ui/UI_Panel_Settings.h"

namespace tw {

void UI_Panel_Language::OnEnable() {
    FollowLanguage(this, [this] { CheckLanguage(); });
}

void UI_Panel_Language::OnDisable() {
    if (Localization* localization = Services::Get().localization) localization->Unsubscribe(this);
}

void UI_Panel_Language::SetPanel() { CheckLanguage(); }

void UI_Panel_Language::ClosePanel() {
    if (UI_Panel_Settings* settings = UI_Panel_Settings::Instance()) settings->CheckLanguage();
}

void UI_Panel_Language::CheckLanguage() {
    const Localization* localization = Services::Get().localization;
    if (localization == nullptr) return;
    // Compared below with each button's own idx, so the highlight does not depend on the order of
    // the buttons vector.
    const int current = Localization::LanguageIndex(localization->CurrentLanguage());
    const auto& codes = Localization::AvailableLanguages();
    for (const Ref<UI_Button_Language>& ref : buttons) {
        UI_Button_Language* button = ref.Get();
        // A missing button or an idx outside the table is skipped before it can index codes.
        if (button == nullptr || button->idx < 0 || button->idx >= static_cast<int>(codes.size()))
            continue;
        if (UiLabel* title = button->text_title.Get())
            title->text =
                localization->GetIn(codes[static_cast<std::size_t>(button->idx)], kNameKey);
        button->ShowChosen(button->idx == current);
    }
}

void UI_Panel_Language::ChooseLanguage(int idx) {
    const auto& codes = Localization::AvailableLanguages();
    Localization* localization = Services::Get().localization;
    // An idx of -1 or codes.size() changes nothing; the last valid one is codes.size() - 1.
    if (localization == nullptr || idx < 0 || idx >= static_cast<int>(codes.size())) return;
    localization->SetLanguage(codes[static_cast<std::size_t>(idx)]);
}

}  // namespace tw
