#pragma once
// The boosts' panels wired to their layouts: each function takes the panel's
// builder from InterfaceBuilder, builds the panel component and finds its
// elements by the names the layout gives them.
#include <functional>
#include <string_view>

#include "scenes/PanelBuilder.h"

namespace tw {

namespace BoostPanelsWiring {

void Reward(PanelBuilder builder);
void Welcome(PanelBuilder builder);
void Store(PanelBuilder builder);
// The extra-workers and express offers ("ExtraWorkers", "Expressproducer", ...).
void Investor(PanelBuilder builder);
void Ladder(PanelBuilder builder);
void Offers(const std::function<PanelBuilder(std::string_view field)>& panel);

}  // namespace BoostPanelsWiring

}  // namespace tw
