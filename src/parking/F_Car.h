#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

// A car that brought workers; it waits parked until the last one is back.
class F_Car : public Component {
public:
    Ref<GameObject> worker_spawner;  // where its workers appear and return to
    int workersInCar = 0;
};

}  // namespace tw
