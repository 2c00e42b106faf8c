#pragma once
// The panel of one rest area's machines and levels; for now its title and close button.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_RestArea : public UI_Panel<UI_Panel_RestArea> {
public:
    int idx = 0;  // which one it shows

    void SetPanel(int _idx) { idx = _idx; }
};

}  // namespace tw
