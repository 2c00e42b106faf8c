#pragma once
// An entrance booth's card (UI_Card_Booth) and the panel that holds it.
#include "ui/UI_Card_Booth.h"

namespace tw {

class UI_Panel_Entrance;

class UI_Card_Entry : public UI_Card_Booth {
public:
    Ref<UI_Panel_Entrance> ui_panel_entrance;
};

}  // namespace tw
