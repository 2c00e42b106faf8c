/*
 * Keeps the settings display and the shadows choice in step with the saved state. A change of the
 * switch runs TurnShadows, which applies the rendering profile and then stores the choice under
 * its key and in the record. Loading goes the other way, from the record to the field, the profile
 * and the switch. SetPanel redraws the version and language texts at start and when the language
 * changes.
 */
#include "ui/UI_Panel_Settings.h"

#include "GameVersion.h"
#include "platform/services/Application.h"
#include "platform/services/Localization.h"
#include "platform/services/LocalizationParams.h"
#include "platform/services/Services.h"
#include "state/D_Con.h"
#include "state/Save_Load.h"
#include "ui/PanelTexts.h"
#include "ui/UI_Panel_Language.h"

namespace tw {

void UI_Panel_Settings::OpenAddress(const std::string& address) {
    if (Application* application = Services::Get().application) application->OpenUrl(address);
}

void UI_Panel_Settings::OnEnable() {
    // A save writes the current choice again, so the record carries it even if the switch was not
    // touched.
    Listen(Save_Load::saveAllDataEvent_New, [this] { StoreShadows(); });
    Listen(Save_Load::loadAllDataEvent_New, [this] { Load_New(); });
    FollowLanguage(this, [this] { SetPanel(); });
}

void UI_Panel_Settings::OnDisable() {
    if (Localization* localization = Services::Get().localization) localization->Unsubscribe(this);
}

void UI_Panel_Settings::Start() {
    if (!d_con) d_con = D_Con::Instance();
    // The handler takes the switch's own state instead of inverting shadowsON, so a repeated
    // notice with the same state changes nothing.
    if (UiSwitch* toggle = toggle_shadows.Get())
        Listen(toggle->onChange, [this, toggle] { TurnShadows(toggle->isOn()); });
    SetPanel();
}

void UI_Panel_Settings::SetPanel() {
    if (UiLabel* version = text_version.Get()) {
        const Localization* localization = Services::Get().localization;
        LocalizationParams params;
        params.Set("0", GameVersion());
        // Without a localization the bare version number is shown.
        version->text =
            localization != nullptr ? localization->Get("settings_version", params) : GameVersion();
    }
    CheckLanguage();
}

void UI_Panel_Settings::CheckLanguage() {
    const Localization* localization = Services::Get().localization;
    UiLabel* label = text_language.Get();
    if (localization == nullptr || label == nullptr) return;
    const std::string& code = localization->CurrentLanguage();
    // An unknown language code leaves the label as it was.
    if (Localization::LanguageIndex(code) < 0) return;
    label->text = localization->GetIn(code, UI_Panel_Language::kNameKey);
}

void UI_Panel_Settings::TurnShadows(bool _value) {
    shadowsON = _value;
    ApplyShadows();
    StoreShadows();
}

void UI_Panel_Settings::ApplyShadows() const {
    if (RenderQuality* quality = Services::Get().quality)
        quality->Select(shadowsON ? highQuality : lowQuality);
    if (UiImage* image = img_toggle_shadows.Get())
        image->picture = shadowsON ? sprite_toggle_on : sprite_toggle_off;
}

void UI_Panel_Settings::StoreShadows() {
    Save_Load::SaveBool(kShadowsKey, shadowsON);
    if (D_Con* record = d_con ? d_con.Get() : D_Con::Instance()) record->data.shadowsON = shadowsON;
}

void UI_Panel_Settings::Load_New() {
    const D_Con* record = d_con ? d_con.Get() : D_Con::Instance();
    // The key only tells that a choice was once stored; the value itself is read from the record.
    // A record with save at 1 but no key still gives shadows on.
    const bool kept = record != nullptr && record->data.save == 1 && Save_Load::HasKey(kShadowsKey);
    shadowsON = kept ? record->data.shadowsON : true;
    ApplyShadows();
    // Set without notice, as a change event would run TurnShadows and store the value again in the
    // middle of loading.
    if (UiSwitch* toggle = toggle_shadows.Get()) toggle->SetIsOnWithoutNotify(shadowsON);
}

void UI_Panel_Settings::Button_Support() const { OpenAddress(supportAddress); }

void UI_Panel_Settings::Button_Quillmoor() const { OpenAddress(studioAddress); }

void UI_Panel_Settings::Button_Discord() const { OpenAddress(communityAddress); }

}  // namespace tw
