#pragma once
// Stand-in until the prestige panel lands: it never has an instance, so
// callers skip it.
#include "platform/scene/Component.h"

namespace tw {

class UI_Panel_Prestige : public Component {
public:
    static UI_Panel_Prestige* Instance() { return nullptr; }
    void AddMoneyEvent() {}
};

}  // namespace tw
