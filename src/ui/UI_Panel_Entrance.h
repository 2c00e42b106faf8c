#pragma once
// The entrance booths' panel: buy up to five booths and raise each one's
// speed (UI_Panel_Booths with the entrance's tables, two decimals in the
// total rate, tutorial step 9 and the "UIPe0" / e_boothsBuyed saves).
#include "ui/UI_Panel_Booths.h"

namespace tw {

class UI_Hud;

class UI_Panel_Entrance : public UI_Panel_Booths<UI_Panel_Entrance> {
public:
    static const BoothPanelKind kKind;

    Ref<UI_Hud> ui_hud;

    UI_Panel_Entrance() : UI_Panel_Booths(kKind) {}
};

}  // namespace tw
