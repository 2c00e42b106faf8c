#pragma once
#include "scenes/PanelBuilder.h"

namespace tw {

// Builds the producer panel from its layout and connects UI_Panel_Producer to
// its labels, sliders, check marks and buttons; the level and speed buttons
// repeat while held. Sounds play on the database object's sound source.
void WireProducerPanel(PanelBuilder builder);

}  // namespace tw
