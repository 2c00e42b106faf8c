#pragma once
// The departure booths' panel: the entrance panel's twin with the departure's
// tables, the total rate in the general number format, tutorial step 12 and
// the "UIPd0" / d_boothsBuyed saves.
#include "ui/UI_Panel_Booths.h"

namespace tw {

class UI_Panel_Departure : public UI_Panel_Booths<UI_Panel_Departure> {
public:
    static const BoothPanelKind kKind;

    UI_Panel_Departure() : UI_Panel_Booths(kKind) {}
};

}  // namespace tw
