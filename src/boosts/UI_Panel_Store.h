#pragma once
// The elite-upgrade store; for now its title and close button.
// CheckIfEnoughCoins, called when the balance changes, refreshes nothing yet.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Store : public UI_Panel<UI_Panel_Store> {
public:
    void CheckIfEnoughCoins() {}
};

}  // namespace tw
