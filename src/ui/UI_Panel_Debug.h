#pragma once
// The panel of the developer's money, gems and quality switches; for now its title and close
// button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Debug : public UI_Panel<UI_Panel_Debug> {};

}  // namespace tw
