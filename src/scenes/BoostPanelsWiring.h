#pragma once
// The boosts' panels wired to their layouts: each function takes the panel's
// builder from InterfaceBuilder, builds the panel component and finds its
// elements by the names the layout gives them.
#include "scenes/PanelBuilder.h"

namespace tw {

namespace BoostPanelsWiring {

void Reward(PanelBuilder builder);
void Welcome(PanelBuilder builder);
void Store(PanelBuilder builder);

}  // namespace BoostPanelsWiring

}  // namespace tw
