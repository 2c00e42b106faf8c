#pragma once
// The panel of the double-income video offer; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_x2AD : public UI_Panel<UI_Panel_x2AD> {};

}  // namespace tw
