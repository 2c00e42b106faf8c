#pragma once
#include "scenes/PanelBuilder.h"

namespace tw {

class UI_Panel_Parking_Boosters;
class UI_Panel_Producer_Boosters;

// Builds the booster panel from its layout: the card with its figures, the
// upgrade button and the video part with its loading dots.
void WireBoosterPanel(PanelBuilder builder);

// The booster cards of the producer panel ("button_booster_0" .. "_2" under
// "slot_boosters") and of the parking panel (".._0", ".._1" under
// "slot_parking_boosters"); a card's press opens the booster panel on it.
UI_Panel_Producer_Boosters& WireProducerBoosterCards(const UiLayoutBuilder& ui);
UI_Panel_Parking_Boosters& WireParkingBoosterCards(const UiLayoutBuilder& ui);

}  // namespace tw
