#pragma once
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Conveyor_Controller;

// A car body on its way through the hall, gathering each producer's value.
class CarProd_Controller : public Component {
public:
    enum class State { none = 0, moving = 1, producing = 2 };

    Vec3 startpoint{0.0f};
    float speedRotate = 360.0f;
    int lvl = 0;
    double value = 0.0;
    Ref<Conveyor_Controller> current_conveyor;
    Ref<GameObject> engine, mask, door_left_front, door_right_front, door_left_back,
        door_right_back, frame, trunk;
    int color = 0;
    int startIdx = -1;
    State state = State::none;

    void ChangeMeshToChassis();
    void SetMeshPos();
    void DeleteEngine();
    void RandomColor();
    void SetColors();
};

}  // namespace tw
