#pragma once
// Stand-in until the HUD lands: it never has an instance, so callers skip it.
#include "platform/scene/Component.h"

namespace tw {

class UI_Hud : public Component {
public:
    static UI_Hud* Instance() { return nullptr; }
    void UpdateMoneyText() {}
    void UpdateGemsText() {}
};

}  // namespace tw
