#pragma once
// The panel of the choice of language; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Language : public UI_Panel<UI_Panel_Language> {};

}  // namespace tw
