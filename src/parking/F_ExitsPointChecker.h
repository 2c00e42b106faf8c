#pragma once
#include "platform/scene/Component.h"

namespace tw {

// At the exits point: a worker walking there joins a departure queue.
class F_ExitsPointChecker : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tw
