#pragma once
// The panel of the express-departures video offer; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_ExpressDeparture : public UI_Panel<UI_Panel_ExpressDeparture> {};

}  // namespace tw
