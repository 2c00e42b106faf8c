#pragma once
// The golden-workers panel; for now its title and close button. The cards the
// office asks for when golden workers load come with the panel's content.
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_GoldWorkers : public UI_Panel<UI_Panel_GoldWorkers> {
public:
    void InstantiateCardsOnStart(int /*count*/) {}
};

}  // namespace tw
