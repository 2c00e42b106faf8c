/*
 * Fills three labels with sample amounts, each formatted in both the short and the long style and
 * placed into one translated sentence. SetPanel does all the work and runs again on a language
 * change while the panel is enabled.
 */
#include "ui/UI_Panel_Numbers.h"

#include <string>

#include "platform/services/Localization.h"
#include "platform/services/LocalizationParams.h"
#include "platform/services/Services.h"
#include "state/IntegerSystem.h"
#include "ui/PanelTexts.h"

namespace tw {

void UI_Panel_Numbers::OnEnable() {
    FollowLanguage(this, [this] { SetPanel(); });
}

void UI_Panel_Numbers::OnDisable() {
    if (Localization* localization = Services::Get().localization) localization->Unsubscribe(this);
}

void UI_Panel_Numbers::SetPanel() {
    const Localization* localization = Services::Get().localization;
    const std::array<UiLabel*, 3> labels{text_ex_1.Get(), text_ex_2.Get(), text_ex_3.Get()};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A missing label drops only its own example; without localization the labels keep their
        // text.
        if (labels[i] == nullptr || localization == nullptr) continue;
        LocalizationParams params;
        // Examples are numbered from 1, so index 0 fills the parameter with "1".
        params.Set("0", std::to_string(i + 1));
        params.Set("short", IntegerSystem::Double_ShortFormat(kExamples[i], "money", false, true));
        params.Set("long", IntegerSystem::Double_LargeFormat(kExamples[i], "money", false));
        labels[i]->text = localization->Get("ui_numbers_example", params);
    }
}

}  // namespace tw
