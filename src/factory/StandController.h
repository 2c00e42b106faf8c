#pragma once
#include "platform/scene/Component.h"

namespace tw {

// The two flags a work stand shares with its producer.
class StandController : public Component {
public:
    bool hasPart = false;           // a car body is held at the stand
    bool preparedByWorker = false;  // the producer's work step on it is done
};

}  // namespace tw
