#pragma once
// The panel of one card per producer, to build the next one; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Office : public UI_Panel<UI_Panel_Office> {};

}  // namespace tw
