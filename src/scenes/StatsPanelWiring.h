#pragma once
#include "scenes/PanelBuilder.h"

namespace tw {

// Builds the statistics panel from its layout: the summary's labels and
// charts, the scrolled list and one UI_Card_Stats on each of the nine cards
// ("card_0" .. "card_8"), spaced as the layout repeats them.
void WireStatsPanel(PanelBuilder builder);

}  // namespace tw
