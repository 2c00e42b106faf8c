#pragma once
// The panel of how large numbers read; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Numbers : public UI_Panel<UI_Panel_Numbers> {};

}  // namespace tw
