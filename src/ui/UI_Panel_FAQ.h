#pragma once
// The panel of answers to common questions; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_FAQ : public UI_Panel<UI_Panel_FAQ> {};

}  // namespace tw
