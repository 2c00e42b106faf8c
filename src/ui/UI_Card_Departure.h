#pragma once
// A departure booth's card (UI_Card_Booth) and the panel that holds it.
#include "ui/UI_Card_Booth.h"

namespace tw {

class UI_Panel_Departure;

class UI_Card_Departure : public UI_Card_Booth {
public:
    Ref<UI_Panel_Departure> ui_panel_departure;
};

}  // namespace tw
