#pragma once
#include "scenes/PanelBuilder.h"

namespace tw {

// Builds the golden-workers panel from its layout: the buy card, the nine
// hidden worker cards ("card_0" .. "card_8") with their UI_Card_GoldWorker,
// and each card's producer list ("dropdown_<i>", a UI_Dropdown).
void WireGoldWorkersPanel(PanelBuilder builder);

}  // namespace tw
