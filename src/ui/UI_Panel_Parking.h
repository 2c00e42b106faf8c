#pragma once
// The panel of the parking lot's level and booth; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Parking : public UI_Panel<UI_Panel_Parking> {};

}  // namespace tw
