#pragma once
// Stand-in until the golden-worker panel lands: it never has an instance, so
// callers skip it.
#include "platform/scene/Component.h"

namespace tw {

class UI_Panel_GoldWorkers : public Component {
public:
    static UI_Panel_GoldWorkers* Instance() { return nullptr; }
    void InstantiateCardsOnStart(int /*count*/) {}
};

}  // namespace tw
