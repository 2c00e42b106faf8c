#pragma once
// The boosts' panels wired to their layouts: each function takes the panel's
// builder from InterfaceBuilder, builds the panel component and finds its
// elements by the names the layout gives them.
#include <functional>
#include <string>
#include <string_view>

#include "scenes/PanelBuilder.h"

namespace tw {

class UI_VideoButton;

namespace BoostPanelsWiring {

// A video button with its video icon ("icon_ad") and hopping loading dots
// ("animDots" with "dot_0".."dot_2"); `copy` is the prefix of a repeated
// card's names ("slot_2/").
UI_VideoButton& VideoButton(const UiLayoutBuilder& ui, const std::string& name,
                            const std::string& copy = "");

void Reward(PanelBuilder builder);
void Welcome(PanelBuilder builder);
void Store(PanelBuilder builder);
// The extra-workers and express offers ("ExtraWorkers", "Expressproducer", ...).
void Investor(PanelBuilder builder);
void Ladder(PanelBuilder builder);
void Offers(const std::function<PanelBuilder(std::string_view field)>& panel);

}  // namespace BoostPanelsWiring

}  // namespace tw
