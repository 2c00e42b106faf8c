#pragma once
// The panel of the extra-workers video offer; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_ExtraWorkers : public UI_Panel<UI_Panel_ExtraWorkers> {};

}  // namespace tw
