#pragma once
#include "scenes/PanelBuilder.h"

namespace tw {

struct QuestGoals;

// The quests panel's three cards, its goal tables and, on the HUD (built
// before the panels), its exclamation mark and completion banner.
void WireQuestsPanel(PanelBuilder builder, const QuestGoals& goals);

}  // namespace tw
