// The parking panel's elements and buttons.
#include "boosts/UI_Panel_Parking_Boosters.h"
#include "platform/anim/AudioSource.h"
#include "scenes/BoosterPanelWiring.h"
#include "scenes/InterfaceBuilder.h"
#include "scenes/PanelControls.h"
#include "ui/UI_Panel_Parking.h"

namespace tw {

// Builds the parking panel from its layout and connects it for use. Build comes first, since the
// lookups by name go through the layout builder that belongs to the same PanelBuilder. The labels,
// buttons, sliders and check marks found there are stored in the panel's fields, and the handlers
// are attached last because they are reached through those button fields.
void InterfaceBuilder::BuildParkingPanel() const {
    PanelBuilder b = Panel("Parking");
    UI_Panel_Parking& panel = b.Build<UI_Panel_Parking>();
    const UiLayoutBuilder& ui = b.ui();
    panel.ui_panel_boosters = WireParkingBoosterCards(ui);
    panel.checkmark_parking = ui.Element("checkmark_parking");
    panel.checkmark_booth = ui.Element("checkmark_booth");
    panel.button_upgrade = ui.Component<UiButton>("button_upgrade");
    panel.button_upgradeBooth = ui.Component<UiButton>("button_upgradeBooth");
    auto label = [&ui](const char* name) { return Ref<UiLabel>(ui.Component<UiLabel>(name)); };
    panel.text_spaces = label("text_spaces");
    panel.text_occupied = label("text_occupied");
    panel.text_carsEntry = label("text_carsEntry");
    panel.text_lvl = label("text_lvl");
    panel.text_boothLvl = label("text_boothLvl");
    panel.text_upgrade_price = label("text_upgrade_price");
    panel.text_upgrade = label("text_upgrade");
    panel.text_booth_upgrade_price = label("text_booth_upgrade_price");
    panel.text_booth_upgrade = label("text_booth_upgrade");
    panel.text_boothBonus = label("text_boothBonus");
    panel.slider_lvl = ui.Component<UiSlider>("slider_lvl");
    panel.slider_boothLvl = ui.Component<UiSlider>("slider_boothLvl");
    panel.audioSource_button = panel.gameObject().AddComponent<AudioSource>();
    // The parking upgrade runs on a press, while the booth upgrade below goes through the
    // press-and-hold helper. Both lambdas hold the panel by reference, so it must outlive the
    // buttons' subscriptions.
    OnPress(*panel.button_upgrade, &panel, [&panel] { panel.UpgradeParking(); });
    OnPressAndHold(*panel.button_upgradeBooth, &panel, [&panel] { panel.UpgradeBooth(); });
}

}  // namespace tw
