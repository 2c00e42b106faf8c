#pragma once
// The panel of the income earned while away; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Welcome : public UI_Panel<UI_Panel_Welcome> {};

}  // namespace tw
