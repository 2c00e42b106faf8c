#pragma once
// The panel of one producer's figures and its level, line and speed purchases; for now its title
// and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Producer : public UI_Panel<UI_Panel_Producer> {
public:
    int idx = 0;  // which one it shows

    void SetPanel(int _idx) { idx = _idx; }
};

}  // namespace tw
