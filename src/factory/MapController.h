#pragma once
// Reshapes the hall as it grows and holds the points where workers idle and
// gather before resting (one list per producer group).
//
// A hall step places the five wall pieces between preset corners, moves the
// office, the floor and the walkways to preset points (floor and walkways also
// take the preset's scale) and hides scenery the bigger hall covers. Steps only
// set values, so running one again changes nothing and a load may replay them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class DataBase;

class MapController : public Component {
public:
    static MapController* Instance();

    Ref<DataBase> dataBase;

    Ref<GameObject> wall_left, wall_right, wall_back, wall_front_l, wall_front_r;
    Ref<GameObject> office, floor;
    Ref<GameObject> walkPath_front, walkPath_right, walkPath_left, walkPath_back,
        walkPath_front_left;

    Ref<GameObject> tr_office_0, tr_office_1, tr_office_2;
    Ref<GameObject> tr_corner_BL, tr_corner_BR, tr_corner_FL, tr_corner_FR, tr_corner_FLI,
        tr_corner_FRI, tr_corner_BL_1, tr_corner_FL_1, tr_corner_BR_2, tr_corner_BR_3,
        tr_corner_BR_4, tr_corner_BR_5, tr_corner_BL_2, tr_corner_BL_3, tr_corner_BL_4,
        tr_corner_BL_5, tr_corner_FL_2;
    Ref<GameObject> tr_floor_0, tr_floor_1, tr_floor_2, tr_floor_3, tr_floor_4, tr_floor_5;
    Ref<GameObject> tr_walkPath_front_0, tr_walkPath_left_1, tr_walkPath_left_2, tr_walkPath_left_3,
        tr_walkPath_left_4, tr_walkPath_left_5, tr_walkPath_right_1, tr_walkPath_right_2,
        tr_walkPath_right_3, tr_walkPath_right_4, tr_walkPath_back_1, tr_walkPath_back_2,
        tr_walkPath_back_3, tr_walkPath_back_4, tr_walkPath_back_5, tr_front_walkPath_left_0,
        tr_front_walkPath_left_1;

    std::vector<Ref<GameObject>> elementsToDelete;

    Ref<GameObject> carProdSeller, carProdSeller_text;
    std::vector<Ref<GameObject>> carProdSeller_targets;      // [producer index]
    std::vector<Ref<GameObject>> carProdSeller_textTargets;  // label places, 4

    std::array<std::vector<Ref<GameObject>>, 4> workers_staypoint;  // workers_staypoint_0 .. _3
    std::array<std::vector<Ref<GameObject>>, 4> workers_idlepoint;  // workers_idlepoint_0 .. _3

    // Names of every preset point field, and the field for a name (null when
    // no field has that name): the scene binds its data to them.
    static const std::vector<std::string>& PresetNames();
    Ref<GameObject>* Preset(std::string_view name);
    // The same for the ten hall pieces (walls, office, floor, walkways).
    static const std::vector<std::string>& PieceNames();
    Ref<GameObject>* Piece(std::string_view name);

    // The wall spans the two corners at its own height: scale (100, 100 d + 19,
    // 140) for their distance d, position their midpoint, rotation kept.
    void TransformWall(const Ref<GameObject>& startCorner, const Ref<GameObject>& endCorner,
                       const Ref<GameObject>& wall);

    void BuildProducer_0();
    void BuildProducer_1();
    void BuildProducer_2();
    void BuildProducer_3();
    void BuildProducer_5();
    void BuildProducer_7();

    // Producer `idx` was just built: its hall step (if it has one) and the seller.
    void OnProducerBuilt(int idx);
    // After a load with `buildedProducersInt` producers: every hall step up to
    // the last built producer, in order, then the seller.
    void ReplayHall(int buildedProducersInt);
    // The seller at the exit of producer `idx`, its label at the matching place.
    void PlaceSeller(int idx);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RunStepOf(int idx);
    void HideScenery(int count);

    static MapController* instance_;
};

}  // namespace tw
