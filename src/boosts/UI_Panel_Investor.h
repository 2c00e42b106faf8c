#pragma once
// The panel of the investor's video offer; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Investor : public UI_Panel<UI_Panel_Investor> {};

}  // namespace tw
