#pragma once
// The panel of the express-producers video offer; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_ExpressProducer : public UI_Panel<UI_Panel_ExpressProducer> {};

}  // namespace tw
