#pragma once
// The panel of the departure booths; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Departure : public UI_Panel<UI_Panel_Departure> {};

}  // namespace tw
