#pragma once
// The panel of sound, music, shadows and the links; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Settings : public UI_Panel<UI_Panel_Settings> {};

}  // namespace tw
