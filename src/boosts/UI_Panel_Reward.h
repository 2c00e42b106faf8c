#pragma once
// The panel of a reward to claim; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Reward : public UI_Panel<UI_Panel_Reward> {};

}  // namespace tw
