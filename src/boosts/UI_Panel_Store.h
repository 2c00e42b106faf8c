#pragma once
// Stand-in until the elite-upgrade store lands: it never has an instance, so
// callers skip it.
#include "platform/scene/Component.h"

namespace tw {

class UI_Panel_Store : public Component {
public:
    static UI_Panel_Store* Instance() { return nullptr; }
    void CheckIfEnoughCoins() {}
};

}  // namespace tw
