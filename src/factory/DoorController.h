#pragma once
// A pair of sliding doors that open for passing workers and start closing
// 2 s after the last one entered their volume.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class DoorController : public Component {
public:
    int openTime = 0;  // seconds the doors stay open
    bool openingActive = false;
    int doorOpenClose = 0;  // 1 opening, -1 closing, 0 idle
    Ref<GameObject> door_left, door_right;
    Vec3 d_left_startPos{0.0f}, d_right_startPos{0.0f};  // local, closed
    Vec3 d_left_endPos{0.0f}, d_right_endPos{0.0f};      // local, open
    float speed = 1.0f;

    void OnTriggerEnter(Collider& other) override;
    void Update() override;

private:
    Routine OpenDoors();
};

}  // namespace tw
