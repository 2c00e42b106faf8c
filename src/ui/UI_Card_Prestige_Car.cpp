/*
 * Presents one prestige level, with texts and picture taken from the prestige panel and the price
 * from the database. SetCard stores the level and ends in CheckButton, which compares it with the
 * controller's current level and the money. Button_Buy hands the purchase to the controller and
 * then runs the same check again.
 */
#include "ui/UI_Card_Prestige_Car.h"

#include <cstdio>

#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "state/PrestigeController.h"
#include "ui/PanelTexts.h"
#include "ui/UI_Panel_Prestige.h"

namespace tw {

namespace {

void Show(const Ref<UiLabel>& label, bool shown) {
    if (UiLabel* l = label.Get()) l->gameObject().SetActive(shown);
}

}  // namespace

// Pads to two digits: 3 becomes "03." and 12 becomes "12.".
std::string UI_Card_Prestige_Car::NumberText(int nr) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.", nr);
    return text;
}

void UI_Card_Prestige_Car::FetchReferences() {
    if (!database) database = DataBase::Instance();
    if (!ui_panel_prestige) ui_panel_prestige = UI_Panel_Prestige::Instance();
    if (!prestigeController) prestigeController = PrestigeController::Instance();
}

void UI_Card_Prestige_Car::SetCard(int _nr) {
    nr = _nr;
    FetchReferences();
    const UI_Panel_Prestige* panel = ui_panel_prestige.Get();
    const DataBase* db = database.Get();
    if (panel == nullptr || db == nullptr) return;
    if (UiImage* image = img_car.Get()) image->picture = panel->PictureOf(nr);
    SetText(text_title, panel->TitleOf(nr));
    SetText(text_description, panel->DescriptionOf(nr));
    SetText(text_earnigns, panel->EarningsOf(nr));
    SetText(text_nr, NumberText(nr));
    const auto at = static_cast<std::size_t>(nr);
    // The price list is indexed by the level itself, without an offset. A level past its end shows
    // a price of 0, but CheckButton treats it as not affordable.
    const double price = at < db->prestige_prices.size() ? db->prestige_prices[at] : 0.0;
    SetText(text_price, IntegerSystem::Double_ShortFormat(price, "money", false, true));
    CheckButton();
}

void UI_Card_Prestige_Car::CheckButton() {
    const DataBase* db = database.Get();
    const PrestigeController* prestige = prestigeController.Get();
    if (db == nullptr || prestige == nullptr) return;
    const auto at = static_cast<std::size_t>(nr);
    // With a current level of 2, cards up to 2 show the check mark, card 3 can be enabled, and
    // card 4 shows its price with a locked button.
    const bool reached = nr <= prestige->prestigeLvl;
    const bool affordable = at < db->prestige_prices.size() && db->money >= db->prestige_prices[at];
    if (UiButton* button = button_buy.Get())
        button->interactable =
            affordable && nr == prestige->prestigeLvl + 1 && prestige->CanPrestige();
    if (GameObject* mark = checkmark.Get()) mark->SetActive(reached);
    Show(text_buy, !reached);
    Show(text_price, !reached);
}

void UI_Card_Prestige_Car::Button_Buy() {
    FetchReferences();
    if (PrestigeController* prestige = prestigeController.Get()) prestige->Prestige();
    // Refreshes this card alone, after the purchase may have changed level and money.
    CheckButton();
}

}  // namespace tw
