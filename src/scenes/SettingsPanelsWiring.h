#pragma once
// The settings panel and the panels it leads to, wired to their layouts:
// each function takes the panel's builder from InterfaceBuilder, builds the
// panel component and finds its elements by the names the layout gives them.
// The addresses, the sound switches and the achievements button are joined
// once the whole scene is built (ServicesBuilder).
#include "scenes/PanelBuilder.h"

namespace tw {

namespace SettingsPanelsWiring {

void Settings(PanelBuilder builder);
void Language(PanelBuilder builder);
void Numbers(PanelBuilder builder);
void Rate(PanelBuilder builder);

}  // namespace SettingsPanelsWiring

}  // namespace tw
