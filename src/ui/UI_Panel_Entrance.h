#pragma once
// The panel of the entrance booths; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Entrance : public UI_Panel<UI_Panel_Entrance> {};

}  // namespace tw
