#pragma once
#include "scenes/PanelBuilder.h"

namespace tw {

class Scene;
struct UiLayout;

// Builds the prestige panel from its layout: one UI_Card_Prestige_Car on each
// card ("card_0" .. "card_11"), the car types' pictures and texts, the HUD's
// exclamation mark of the prestige button; and the prestige controller's
// golden-workers button and car-part looks by car type.
void WirePrestigePanel(PanelBuilder builder, Scene& scene);
// The reset announcement on its own layer, hidden, above everything else.
void BuildPrestigeResetPanel(Scene& scene, const UiLayout& layout);

}  // namespace tw
