#pragma once
// The panel of the factory's figures; for now its title and close button.
// The window manager starts the parking refresh when it opens the panel.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Stats : public UI_Panel<UI_Panel_Stats> {
public:
    void StartParkingRefresh() {}
};

}  // namespace tw
