#pragma once
// The panel of the boosters and their prices; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Booster : public UI_Panel<UI_Panel_Booster> {};

}  // namespace tw
