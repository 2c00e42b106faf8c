#pragma once
// The settings: the version line, the current language's name (kept up to
// date at once when the language changes), the shadows switch, and the
// buttons to support, the studio's page and the community chat (their
// addresses are settings, opened by the system's opener). The music and
// effects switches on it belong to MusicManager.
//
// Shadows select the high or the low rendering profile at once; the choice
// is kept under the key "shadowsON" and in the record's field, and a record
// that was never saved, or a store without the key, gives shadows on.
#include <string>

#include "platform/scene/Ref.h"
#include "platform/services/RenderQuality.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSwitch.h"
#include "ui/UI_Panel.h"

namespace tw {

class D_Con;

class UI_Panel_Settings : public UI_Panel<UI_Panel_Settings> {
public:
    static constexpr const char* kShadowsKey = "shadowsON";

    Ref<D_Con> d_con;
    Ref<UiLabel> text_version, text_language;
    bool shadowsON = true;
    Ref<UiSwitch> toggle_shadows;
    std::string sprite_toggle_on = "circle", sprite_toggle_off = "ring";
    Ref<UiImage> img_toggle_shadows;
    RenderProfile lowQuality{"low", false};
    RenderProfile highQuality{"high", true};
    std::string supportAddress, studioAddress, communityAddress;

    void SetPanel();
    void ClosePanel() {}
    void TurnShadows(bool _value);
    void CheckLanguage();
    void Button_Support() const;
    void Button_Quillmoor() const;
    void Button_Discord() const;

    // Hands an outside address to the system's opener, as one argument.
    static void OpenAddress(const std::string& address);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ApplyShadows() const;
    void StoreShadows();
    void Load_New();
};

}  // namespace tw
