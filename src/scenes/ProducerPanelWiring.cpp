/*
 * Fills the producer panel with its labels, sliders, check marks and buttons and prepares the
 * level icon ids in the database. Labels and buttons are found by name in the panel's layout. Each
 * button calls a member function of the panel, and the two upgrade buttons get an extra hold
 * component that calls the same function. The icon ids are shared state in the database, not in
 * the panel, so they are filled in once and left alone when already present.
 */
#include "scenes/ProducerPanelWiring.h"

#include <string>

#include "boosts/UI_Panel_Producer_Boosters.h"
#include "platform/anim/AudioSource.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSlider.h"
#include "scenes/BoosterPanelWiring.h"
#include "scenes/DatabaseSound.h"
#include "state/DataBase.h"
#include "ui/ButtonHoldController.h"
#include "ui/UI_Panel_Producer.h"

namespace tw {

namespace {

// Icon ids by producer and main level; the client draws each as its own badge.
void ConfigureLevelIcons(DataBase& db) {
    for (int p = 0; p < DataBase::kProducers; ++p) {
        auto& icons = db.lvlIcons_prod[static_cast<std::size_t>(p)];
        // A list that already has entries is kept, so wiring the panel again neither doubles the
        // ids nor shifts their indexes.
        if (!icons.empty()) continue;
        // The bound is inclusive: each list ends up with kLastIcon + 1 ids, and the index in the
        // list is the level in the id. Producer 4 at level 0 gets "prodicon_4_0".
        for (int level = 0; level <= UI_Panel_Producer::kLastIcon; ++level) {
            icons.push_back("prodicon_" + std::to_string(p) + "_" + std::to_string(level));
        }
    }
}

// Each name is spelled like the field it fills. The lambda turns the reference found by the layout
// builder into the Ref that the fields hold.
void WireLabels(const UiLayoutBuilder& ui, UI_Panel_Producer& panel) {
    const auto label = [&ui](const char* name) {
        return Ref<UiLabel>(ui.Component<UiLabel>(name));
    };
    panel.text_c0_Header = label("text_c0_Header");
    panel.text_c0_levelName = label("text_c0_levelName");
    panel.text_c0_levelDescription = label("text_c0_levelDescription");
    panel.text_c0_levelValue = label("text_c0_levelValue");
    panel.text_c0_levelNext = label("text_c0_levelNext");
    panel.text_c0_nextLevelBonus = label("text_c0_nextLevelBonus");
    panel.text_c0_carPrice = label("text_c0_carPrice");
    panel.text_c0_carsPerMin = label("text_c0_carsPerMin");
    panel.text_c0_nrOfRobots = label("text_c0_nrOfRobots");
    panel.text_c1_upgradeHeader = label("text_c1_upgradeHeader");
    panel.text_c1_button_upgradePrice = label("text_c1_button_upgradePrice");
    panel.text_c1_button_upgrade = label("text_c1_button_upgrade");
    panel.text_c2_robotPrice = label("text_c2_robotPrice");
    panel.text_c2_buy = label("text_c2_buy");
    panel.text_c3_button_upgradePrice = label("text_c3_button_upgradePrice");
    panel.text_c3_button_upgrade = label("text_c3_button_upgrade");
    panel.text_c3_level = label("text_c3_level");
    panel.text_c3_speedBonus = label("text_c3_speedBonus");
}

// A button that runs `action` when pressed and, with `repeats`, again and again while held.
UiButton& Wire(const UiLayoutBuilder& ui, const char* name, UI_Panel_Producer& panel,
               void (UI_Panel_Producer::*action)(), bool repeats = false) {
    UiButton& button = ui.Component<UiButton>(name);
    // The handlers capture this pointer and the member pointer by value, because they run long
    // after this function's parameters are gone. The panel itself must still exist then, and it is
    // also the subscriptions' owner.
    UI_Panel_Producer* owner = &panel;
    button.onPress.Subscribe(owner, [owner, action] { (owner->*action)(); });
    if (repeats) {
        auto& hold = button.gameObject().AddComponent<ButtonHoldController>();
        hold.button = button;
        // The long click runs the same action as the press, so holding the button repeats exactly
        // what a tap does.
        hold.onLongClick.Subscribe(owner, [owner, action] { (owner->*action)(); });
    }
    return button;
}

void WireButtons(const UiLayoutBuilder& ui, UI_Panel_Producer& panel) {
    panel.button_upgradeLvl =
        Wire(ui, "button_upgradeLvl", panel, &UI_Panel_Producer::Upgrade, true);
    // Buying a robot and changing producer leave `repeats` at false, so holding these buttons does
    // not run the action repeatedly.
    panel.button_buyRobot = Wire(ui, "button_buyRobot", panel, &UI_Panel_Producer::BuyNewRobot);
    panel.button_upgradeSpeed =
        Wire(ui, "button_upgradeSpeed", panel, &UI_Panel_Producer::UpgradeSpeed, true);
    panel.button_nextP = Wire(ui, "button_nextP", panel, &UI_Panel_Producer::NextProducer);
    panel.button_previousP =
        Wire(ui, "button_previousP", panel, &UI_Panel_Producer::PreviousProducer);
    // The returned button is not kept, as the panel has no field for it here; the subscription
    // made inside Wire is enough.
    Wire(ui, "button_info", panel, &UI_Panel_Producer::ShowInfoPanel);
}

}  // namespace

void WireProducerPanel(PanelBuilder builder) {
    UI_Panel_Producer& panel = builder.Build<UI_Panel_Producer>();
    const UiLayoutBuilder& ui = builder.ui();
    WireLabels(ui, panel);
    WireButtons(ui, panel);
    panel.checkmark_lvl = ui.Element("checkmark_lvl");
    panel.checkmark_robots = ui.Element("checkmark_robots");
    panel.checkmark_speed = ui.Element("checkmark_speed");
    panel.panel_info = ui.Element("panel_info");
    panel.ui_panel_boosters = WireProducerBoosterCards(ui);
    panel.img_lvlIcon = ui.Component<UiImage>("img_lvlIcon");
    panel.slider_lvl = ui.Component<UiSlider>("slider_lvl");
    panel.slider_speed_lvl = ui.Component<UiSlider>("slider_speed_lvl");
    panel.audioSource_database = DatabaseSound();
    // Without a database the panel is still wired, but no icon ids are set. The database must
    // therefore exist before this call for the icons to be filled.
    if (DataBase* db = DataBase::Instance()) ConfigureLevelIcons(*db);
}

}  // namespace tw
