#pragma once
// The prestige panel; for now its title and close button. AddMoneyEvent, which
// the database calls when money comes in, refreshes nothing yet.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Prestige : public UI_Panel<UI_Panel_Prestige> {
public:
    void AddMoneyEvent() {}
};

}  // namespace tw
