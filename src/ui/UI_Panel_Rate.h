#pragma once
// The panel of the request to rate the game; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Rate : public UI_Panel<UI_Panel_Rate> {};

}  // namespace tw
