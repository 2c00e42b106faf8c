#pragma once
// A simple belt: every car body touching it slides along the direction from
// its first to its second child object.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Convetor_test : public Component {
public:
    static constexpr float kSlowdown = 4.5707965f;

    std::vector<Ref<GameObject>> touching;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace tw
