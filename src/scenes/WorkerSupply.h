#pragma once
// Keeps a number of workers in the factory through the extra-workers path:
// whenever fewer bonus workers are present than wanted, the transporter sends
// more from the bonus entry, ten at most per batch and one batch at a time.
// The simulator and the benchmarks stand it in for the parking lot.
#include "platform/scene/Component.h"

namespace tw {

class WorkerSupply : public Component {
public:
    static constexpr int kBatch = 10;
    static constexpr float kCheckInterval = 0.5f;

    int target = 0;

    void Start() override;

private:
    Routine Keep();

    RoutineHandle batch_;
};

}  // namespace tw
