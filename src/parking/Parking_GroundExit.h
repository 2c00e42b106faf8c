#pragma once
// Where the workers of ground-parked cars come out and go back in. When the
// last worker of a ground car returns, one car drives out of the ground rows.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Collider;
class F_Transporter;

class Parking_GroundExit : public Component {
public:
    Ref<F_Transporter> f_transporter;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tw
