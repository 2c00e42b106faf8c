#pragma once
#include "scenes/PanelBuilder.h"

namespace tw {

// Builds the office panel from its layout: its scrolled list and one
// UI_Card_Producer on each of the nine cards ("card_0" .. "card_8").
void WireOfficePanel(PanelBuilder builder);

}  // namespace tw
