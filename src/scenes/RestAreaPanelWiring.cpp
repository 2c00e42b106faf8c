// The rest-area panel's elements and buttons.
#include "platform/anim/AudioSource.h"
#include "scenes/InterfaceBuilder.h"
#include "scenes/PanelControls.h"
#include "ui/UI_Panel_RestArea.h"

namespace tw {

// Builds the rest-area panel from its layout, stores the labels, sliders, buttons and check marks
// in the panel's fields, and connects five buttons to the panel's methods. The layout is built
// before the lookups by name, and the handlers come last because they are attached through the
// button fields filled just before.
void InterfaceBuilder::BuildRestAreaPanel() const {
    PanelBuilder b = Panel("RestArea");
    UI_Panel_RestArea& panel = b.Build<UI_Panel_RestArea>();
    const UiLayoutBuilder& ui = b.ui();
    // These two helpers wrap the found reference in a Ref, the form in which the panel's fields
    // hold it.
    auto label = [&ui](const char* name) { return Ref<UiLabel>(ui.Component<UiLabel>(name)); };
    auto button = [&ui](const char* name) { return Ref<UiButton>(ui.Component<UiButton>(name)); };
    panel.text_c0_level = label("text_c0_level");
    panel.text_c0_maxLevel = label("text_c0_maxLevel");
    panel.text_c0_vMachines = label("text_c0_vMachines");
    panel.text_c0_maxQueue = label("text_c0_maxQueue");
    panel.text_c0_duration = label("text_c0_duration");
    panel.text_c1_price = label("text_c1_price");
    panel.text_c1_upgrade = label("text_c1_upgrade");
    panel.text_c2_price = label("text_c2_price");
    panel.text_c2_buy = label("text_c2_buy");
    panel.text_c3_price = label("text_c3_price");
    panel.text_c3_upgrade = label("text_c3_upgrade");
    panel.text_c3_level = label("text_c3_level");
    panel.text_c3_maxLevel = label("text_c3_maxLevel");
    panel.text_areaName = label("text_areaName");
    panel.slider_lvl = ui.Component<UiSlider>("slider_lvl");
    panel.slider_lvl_queue = ui.Component<UiSlider>("slider_lvl_queue");
    panel.button_upgrade_lvl = button("button_upgrade_lvl");
    panel.button_buy = button("button_buy");
    panel.button_upgrade_queue = button("button_upgrade_queue");
    panel.button_nextP = button("button_nextP");
    panel.button_previousP = button("button_previousP");
    panel.checkmark_lvl = ui.Element("checkmark_lvl");
    panel.checkmark_machines = ui.Element("checkmark_machines");
    panel.checkmark_queue = ui.Element("checkmark_queue");
    // The sound source is added to the panel's own object, not looked up in the layout.
    panel.audioSource_button = panel.gameObject().AddComponent<AudioSource>();
    // The level upgrade is the one action here attached with the press-and-hold helper; buying a
    // machine, upgrading the queue and switching producer use the plain press. The lambdas refer
    // to the panel directly, so it must live as long as they can be called.
    OnPressAndHold(*panel.button_upgrade_lvl, &panel, [&panel] { panel.UpgradeLvl(); });
    OnPress(*panel.button_buy, &panel, [&panel] { panel.BuyNewMachine(); });
    OnPress(*panel.button_upgrade_queue, &panel, [&panel] { panel.UpgradeQueue(); });
    OnPress(*panel.button_nextP, &panel, [&panel] { panel.NextProducer(); });
    OnPress(*panel.button_previousP, &panel, [&panel] { panel.PreviousProducer(); });
}

}  // namespace tw
