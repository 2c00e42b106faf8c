/*
 * Attaches the settings, language, number and rating components to their panels and joins the
 * controls to them. Each function runs on its own: Build gives the component, ui() then finds
 * elements by name, and fields and presses are bound to what it finds. The press handlers keep
 * references to the components, so these must live as long as their buttons can be pressed.
 */
#include "scenes/SettingsPanelsWiring.h"

#include <string>

#include "platform/services/Localization.h"
#include "scenes/PanelControls.h"
#include "ui/UI_Panel_Language.h"
#include "ui/UI_Panel_Numbers.h"
#include "ui/UI_Panel_Rate.h"
#include "ui/UI_Panel_Settings.h"
#include "ui/UI_Windows.h"

namespace tw {

namespace {

// A button that opens a panel of the window manager.
void Opens(const UiLayoutBuilder& ui, const std::string& button, const void* owner,
           void (UI_Windows::*open)()) {
    // The window manager is looked up at each press, not while wiring, so it may be created later
    // than the panel. With no manager at that moment the press does nothing.
    OnPress(ui.Component<UiButton>(button), owner, [open] {
        if (UI_Windows* windows = UI_Windows::Instance()) (windows->*open)();
    });
}

}  // namespace

void SettingsPanelsWiring::Settings(PanelBuilder builder) {
    UI_Panel_Settings& panel = builder.Build<UI_Panel_Settings>();
    const UiLayoutBuilder& ui = builder.ui();
    panel.text_version = ui.Component<UiLabel>("text_version");
    panel.text_language = ui.Component<UiLabel>("text_language");
    panel.toggle_shadows = ui.Component<UiSwitch>("toggle_shadows");
    panel.img_toggle_shadows = ui.Component<UiImage>("img_toggle_shadows");
    Opens(ui, "button_language", &panel, &UI_Windows::Panel_Language_Open);
    Opens(ui, "button_numbers", &panel, &UI_Windows::Panel_Numbers_Open);
    Opens(ui, "button_faq", &panel, &UI_Windows::Panel_FAQ_Open);
    // These three presses are answered by the panel itself, so they capture it instead of going
    // through the window manager.
    OnPress(ui.Component<UiButton>("button_support"), &panel, [&panel] { panel.Button_Support(); });
    OnPress(ui.Component<UiButton>("button_studio"), &panel,
            [&panel] { panel.Button_Quillmoor(); });
    OnPress(ui.Component<UiButton>("button_community"), &panel,
            [&panel] { panel.Button_Discord(); });
}

void SettingsPanelsWiring::Language(PanelBuilder builder) {
    UI_Panel_Language& panel = builder.Build<UI_Panel_Language>();
    const UiLayoutBuilder& ui = builder.ui();
    const int count = static_cast<int>(Localization::AvailableLanguages().size());
    // The layout must hold one button per available language: with three languages the names run
    // from button_language_0 to button_language_2.
    for (int i = 0; i < count; ++i) {
        const std::string name = "button_language_" + std::to_string(i);
        UI_Button_Language& button = ui.Element(name).AddComponent<UI_Button_Language>();
        button.idx = i;
        button.background = ui.Component<UiImage>(name);
        button.checkmark_true = ui.Element(name + "/checkmark_true");
        button.checmark_false = ui.Element(name + "/checkmark_false");
        button.text_title = ui.Component<UiLabel>(name + "/text_title");
        // The index is captured by value because the loop variable is gone by the time of a press;
        // it equals the button's idx, so both mean the same language.
        OnPress(ui.Component<UiButton>(name), &button, [&panel, i] { panel.ChooseLanguage(i); });
        panel.buttons.push_back(button);
    }
}

void SettingsPanelsWiring::Numbers(PanelBuilder builder) {
    UI_Panel_Numbers& panel = builder.Build<UI_Panel_Numbers>();
    const UiLayoutBuilder& ui = builder.ui();
    panel.text_ex_1 = ui.Component<UiLabel>("text_ex_1");
    panel.text_ex_2 = ui.Component<UiLabel>("text_ex_2");
    panel.text_ex_3 = ui.Component<UiLabel>("text_ex_3");
}

void SettingsPanelsWiring::Rate(PanelBuilder builder) {
    UI_Panel_Rate& panel = builder.Build<UI_Panel_Rate>();
    const UiLayoutBuilder& ui = builder.ui();
    OnPress(ui.Component<UiButton>("button_rate"), &panel, [&panel] { panel.Rate(); });
    OnPress(ui.Component<UiButton>("button_later"), &panel, [&panel] { panel.Exit(); });
}

}  // namespace tw
