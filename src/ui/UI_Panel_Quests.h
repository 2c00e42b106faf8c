#pragma once
// The panel of the quests and their gem rewards; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Quests : public UI_Panel<UI_Panel_Quests> {};

}  // namespace tw
