#pragma once
// A car body on its way through the hall, gathering each producer's value.
//
// Conveyors move it while it is `moving`, a stand holds it while it is
// `producing`; the parts the stands fit become its child objects. The client
// draws the body by its look ("car_body", "car_chassis" once pressed) and,
// once `painted`, draws it and its frame and window parts in
// materials_carProd[color].
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Conveyor_Controller;
class DataBase;

class CarProd_Controller : public Component {
public:
    enum class State { none = 0, moving = 1, producing = 2 };
    static constexpr const char* kTag = "car_prod";
    static constexpr int kColors = 10;  // used when no colour table is loaded

    Ref<DataBase> dataBase;
    Vec3 startpoint{0.0f};
    float speedRotate = 360.0f;
    int lvl = 0;
    double value = 0.0;
    std::string mesh_chassis = "car_chassis";
    Ref<GameObject>
        meshFilter;  // the object that carries the body's look; the body itself if unset
    float moveHorizontal = 0.0f;
    float moveVertical = 0.0f;
    Ref<Conveyor_Controller> current_conveyor;
    Ref<GameObject> engine, mask, door_left_front, door_right_front, door_left_back,
        door_right_back, frame, trunk;
    int color = 0;
    bool painted = false;  // SetColors has put materials_carProd[color] on the body and its parts
    int startIdx = -1;
    State state = State::none;

    // The body object of something that touched a volume, when it is one.
    static CarProd_Controller* Of(GameObject& object);

    void ChangeMeshToChassis();
    void SetMeshPos();
    void DeleteEngine();
    void RandomColor();
    void SetColors();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // A turn is a function of these alone (for a body with no parent); one
    // that changed nothing changes nothing again.
    struct Turn {
        float yaw = 0.0f;
        Quat rotation{kIdentityRotation};
        float step = 0.0f;
    };

    // The heading of the last travel: on a belt a travel often repeats to the
    // bit from one frame to the next, and so does its heading.
    struct Travel {
        Vec2 move{0.0f};
        float yaw = 0.0f;  // atan2(0, 0)
    };

    void TurnTowardTravel(Vec3 position);
    float HeadingOfTravel();
    GameObject& MeshObject();

    std::optional<Turn> settled_;
    Travel travel_;
};

}  // namespace tw
