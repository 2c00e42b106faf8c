/*
 * Grows the hall as producers are built and moves the seller and its label to match.
 * OnProducerBuilt applies the one step a new producer brings, while ReplayHall applies the steps
 * in rising order after a load; both go through RunStepOf and end in PlaceSeller. A step sets only
 * some of the pieces, and the others stay where an earlier step put them, so the order of steps
 * matters. Name tables over the reference fields give access to presets and pieces by name, and an
 * empty reference makes the move that needs it do nothing.
 */
#include "factory/MapController.h"

#include <utility>

#include "platform/core/Guard.h"
#include "state/DataBase.h"

namespace tw {

namespace {

using FieldTable = std::vector<std::pair<std::string, Ref<GameObject> MapController::*>>;

// The name is turned into text and into a member pointer from one argument, so the lookup string
// cannot drift from the field it stands for.
#define TW_FIELD(name) \
    { #name, &MapController::name }

// Holds pointers to members, not to objects, so one table built on the first call serves whichever
// MapController is passed to FieldOf. A preset field left out here cannot be found by name.
const FieldTable& PresetFields() {
    static const FieldTable table = {TW_FIELD(tr_office_0),
                                     TW_FIELD(tr_office_1),
                                     TW_FIELD(tr_office_2),
                                     TW_FIELD(tr_corner_BL),
                                     TW_FIELD(tr_corner_BR),
                                     TW_FIELD(tr_corner_FL),
                                     TW_FIELD(tr_corner_FR),
                                     TW_FIELD(tr_corner_FLI),
                                     TW_FIELD(tr_corner_FRI),
                                     TW_FIELD(tr_corner_BL_1),
                                     TW_FIELD(tr_corner_FL_1),
                                     TW_FIELD(tr_corner_BR_2),
                                     TW_FIELD(tr_corner_BR_3),
                                     TW_FIELD(tr_corner_BR_4),
                                     TW_FIELD(tr_corner_BR_5),
                                     TW_FIELD(tr_corner_BL_2),
                                     TW_FIELD(tr_corner_BL_3),
                                     TW_FIELD(tr_corner_BL_4),
                                     TW_FIELD(tr_corner_BL_5),
                                     TW_FIELD(tr_corner_FL_2),
                                     TW_FIELD(tr_floor_0),
                                     TW_FIELD(tr_floor_1),
                                     TW_FIELD(tr_floor_2),
                                     TW_FIELD(tr_floor_3),
                                     TW_FIELD(tr_floor_4),
                                     TW_FIELD(tr_floor_5),
                                     TW_FIELD(tr_walkPath_front_0),
                                     TW_FIELD(tr_walkPath_left_1),
                                     TW_FIELD(tr_walkPath_left_2),
                                     TW_FIELD(tr_walkPath_left_3),
                                     TW_FIELD(tr_walkPath_left_4),
                                     TW_FIELD(tr_walkPath_left_5),
                                     TW_FIELD(tr_walkPath_right_1),
                                     TW_FIELD(tr_walkPath_right_2),
                                     TW_FIELD(tr_walkPath_right_3),
                                     TW_FIELD(tr_walkPath_right_4),
                                     TW_FIELD(tr_walkPath_back_1),
                                     TW_FIELD(tr_walkPath_back_2),
                                     TW_FIELD(tr_walkPath_back_3),
                                     TW_FIELD(tr_walkPath_back_4),
                                     TW_FIELD(tr_walkPath_back_5),
                                     TW_FIELD(tr_front_walkPath_left_0),
                                     TW_FIELD(tr_front_walkPath_left_1)};
    return table;
}

const FieldTable& PieceFields() {
    static const FieldTable table = {
        TW_FIELD(wall_left),     TW_FIELD(wall_right),     TW_FIELD(wall_back),
        TW_FIELD(wall_front_l),  TW_FIELD(wall_front_r),   TW_FIELD(office),
        TW_FIELD(floor),         TW_FIELD(walkPath_front), TW_FIELD(walkPath_right),
        TW_FIELD(walkPath_left), TW_FIELD(walkPath_back),  TW_FIELD(walkPath_front_left)};
    return table;
}

#undef TW_FIELD

// Keeps the table's order.
std::vector<std::string> NamesOf(const FieldTable& table) {
    std::vector<std::string> names;
    for (const auto& [name, field] : table) names.push_back(name);
    return names;
}

// Linear search by exact name. The result points into owner itself, so writing through it changes
// the field, and it must not outlive owner.
Ref<GameObject>* FieldOf(MapController& owner, const FieldTable& table, std::string_view name) {
    for (const auto& [fieldName, field] : table) {
        if (fieldName == name) return &(owner.*field);
    }
    return nullptr;
}

// Position (and scale when asked) of the preset; nothing when either is missing.
void MoveTo(const Ref<GameObject>& piece, const Ref<GameObject>& preset, bool withScale) {
    if (!piece || !preset) return;
    // The position is copied in world space but the scale in local space, so the two sizes match
    // only if the parents of piece and preset are scaled alike.
    piece->transform().SetPosition(preset->transform().Position());
    if (withScale) piece->transform().SetLocalScale(preset->transform().localScale());
}

void Place(const Ref<GameObject>& piece, const Ref<GameObject>& preset) {
    MoveTo(piece, preset, true);
}

// Which of the four label places the seller's label takes after producer idx.
constexpr int kLabelPlace[] = {-1, 0, 1, 3, 3, 0, 0, 3, 3};

}  // namespace

MapController* MapController::instance_ = nullptr;

MapController* MapController::Instance() { return instance_; }

// The last controller to wake becomes the instance; before that Instance() returns null.
void MapController::Awake() { instance_ = this; }

void MapController::Start() { dataBase = DataBase::Instance(); }

void MapController::OnDestroy() {
    // Only the current instance clears the pointer, so destroying an older controller does not
    // drop a newer one that has already taken over.
    if (instance_ == this) instance_ = nullptr;
}

const std::vector<std::string>& MapController::PresetNames() {
    static const std::vector<std::string> names = NamesOf(PresetFields());
    return names;
}

// Searches the presets alone: the name of a hall piece gives null here, and a preset's name gives
// null in Piece.
Ref<GameObject>* MapController::Preset(std::string_view name) {
    return FieldOf(*this, PresetFields(), name);
}

const std::vector<std::string>& MapController::PieceNames() {
    static const std::vector<std::string> names = NamesOf(PieceFields());
    return names;
}

Ref<GameObject>* MapController::Piece(std::string_view name) {
    return FieldOf(*this, PieceFields(), name);
}

void MapController::TransformWall(const Ref<GameObject>& startCorner,
                                  const Ref<GameObject>& endCorner, const Ref<GameObject>& wall) {
    if (!startCorner || !endCorner || !wall) return;
    Transform& t = wall->transform();
    // Both corners are lifted or lowered to the wall's own height, so the distance is purely
    // horizontal and the wall never moves up or down. Corners at (0, 0) and (6, 8) in x and z give
    // d = 10, a y scale of 1019 and a midpoint of (3, 4).
    const float height = t.Position().y;
    Vec3 a = startCorner->transform().Position();
    Vec3 b = endCorner->transform().Position();
    a.y = height;
    b.y = height;
    const float d = glm::distance(a, b);
    t.SetLocalScale(Vec3(100.0f, 100.0f * d + 19.0f, 140.0f));
    t.SetPosition((a + b) * 0.5f);
}

// Hides the first count entries, so the order of elementsToDelete decides what disappears at which
// step. Counts rise from 1 to 4 over the steps, each including the entries hidden before. An empty
// entry still uses up its place, and a list shorter than count is hidden whole.
void MapController::HideScenery(int count) {
    for (int i = 0; i < count && i < static_cast<int>(elementsToDelete.size()); ++i) {
        if (GameObject* element = elementsToDelete[static_cast<std::size_t>(i)].Get()) {
            element->SetActive(false);
        }
    }
}

// The base layout, and the only step that shows scenery again. RunStepOf has no case for 0, so
// neither OnProducerBuilt nor ReplayHall runs it.
void MapController::BuildProducer_0() {
    TransformWall(tr_corner_FR, tr_corner_BR, wall_right);
    TransformWall(tr_corner_BR, tr_corner_BL, wall_back);
    TransformWall(tr_corner_BL, tr_corner_FL, wall_left);
    TransformWall(tr_corner_FL, tr_corner_FLI, wall_front_l);
    TransformWall(tr_corner_FR, tr_corner_FRI, wall_front_r);
    MoveTo(office, tr_office_0, false);
    Place(floor, tr_floor_0);
    Place(walkPath_front, tr_walkPath_front_0);
    Place(walkPath_front_left, tr_front_walkPath_left_0);
    for (const Ref<GameObject>& element : elementsToDelete) {
        if (element) element->SetActive(true);
    }
}

// The hall widens on the left only: the back wall still starts at tr_corner_BR, so the right wall
// and the right walkway are not touched.
void MapController::BuildProducer_1() {
    TransformWall(tr_corner_BR, tr_corner_BL_1, wall_back);
    TransformWall(tr_corner_BL_1, tr_corner_FL_1, wall_left);
    TransformWall(tr_corner_FL_1, tr_corner_FLI, wall_front_l);
    TransformWall(tr_corner_FR, tr_corner_FRI, wall_front_r);
    MoveTo(office, tr_office_1, false);
    Place(floor, tr_floor_1);
    Place(walkPath_left, tr_walkPath_left_1);
    Place(walkPath_back, tr_walkPath_back_1);
    Place(walkPath_front_left, tr_front_walkPath_left_1);
    HideScenery(1);
}

// Moves both back corners and the front left one, so the right wall has to be stretched as well.
// The front right wall keeps its place, as tr_corner_FR does not change.
void MapController::BuildProducer_2() {
    TransformWall(tr_corner_BR_2, tr_corner_BL_2, wall_back);
    TransformWall(tr_corner_BL_2, tr_corner_FL_2, wall_left);
    TransformWall(tr_corner_BR_2, tr_corner_FR, wall_right);
    TransformWall(tr_corner_FL_2, tr_corner_FLI, wall_front_l);
    // The last step that moves the office; later ones rely on it having run.
    MoveTo(office, tr_office_2, false);
    Place(floor, tr_floor_2);
    Place(walkPath_left, tr_walkPath_left_2);
    Place(walkPath_back, tr_walkPath_back_2);
    Place(walkPath_right, tr_walkPath_right_1);
    HideScenery(2);
}

// From here on only the back corners change. The front left corner stays tr_corner_FL_2, so the
// front walls need no update, and the scenery hidden by the step before stays hidden.
void MapController::BuildProducer_3() {
    TransformWall(tr_corner_BR_3, tr_corner_BL_3, wall_back);
    TransformWall(tr_corner_BL_3, tr_corner_FL_2, wall_left);
    TransformWall(tr_corner_BR_3, tr_corner_FR, wall_right);
    Place(floor, tr_floor_3);
    Place(walkPath_left, tr_walkPath_left_3);
    Place(walkPath_back, tr_walkPath_back_3);
    // Right walkway presets are numbered one behind the left and back ones, because the right
    // walkway first moves a step later than they do.
    Place(walkPath_right, tr_walkPath_right_2);
}

// Preset numbers count hall steps, not producers: producer 5 brings the fourth step and uses the
// presets ending in 4, just as producer 7 uses those ending in 5.
void MapController::BuildProducer_5() {
    TransformWall(tr_corner_BR_4, tr_corner_BL_4, wall_back);
    TransformWall(tr_corner_BL_4, tr_corner_FL_2, wall_left);
    TransformWall(tr_corner_BR_4, tr_corner_FR, wall_right);
    Place(floor, tr_floor_4);
    Place(walkPath_left, tr_walkPath_left_4);
    Place(walkPath_back, tr_walkPath_back_4);
    Place(walkPath_right, tr_walkPath_right_3);
    HideScenery(3);
}

void MapController::BuildProducer_7() {
    TransformWall(tr_corner_BR_5, tr_corner_BL_5, wall_back);
    TransformWall(tr_corner_BL_5, tr_corner_FL_2, wall_left);
    TransformWall(tr_corner_BR_5, tr_corner_FR, wall_right);
    Place(floor, tr_floor_5);
    Place(walkPath_left, tr_walkPath_left_5);
    Place(walkPath_back, tr_walkPath_back_5);
    Place(walkPath_right, tr_walkPath_right_4);
    HideScenery(4);
}

// Producers 4, 6 and 8 fit into the hall of the step before them.
void MapController::RunStepOf(int idx) {
    switch (idx) {
        case 1:
            BuildProducer_1();
            break;
        case 2:
            BuildProducer_2();
            break;
        case 3:
            BuildProducer_3();
            break;
        case 5:
            BuildProducer_5();
            break;
        case 7:
            BuildProducer_7();
            break;
        // Index 0 and indexes past the last step also end here and leave the hall as it is.
        default:
            break;
    }
}

// Applies just this producer's step and expects the earlier ones to be in place already. The
// seller moves even when the hall does not change.
void MapController::OnProducerBuilt(int idx) {
    RunStepOf(idx);
    PlaceSeller(idx);
}

// Takes a count, not an index: with 6 producers last is 5, so steps 1, 2, 3 and 5 change the hall,
// 4 does nothing, and the seller goes to producer 5. Rising order lets the largest hall win for
// pieces that several steps set. With a count of 0 the loop is skipped and PlaceSeller gets -1,
// which is outside its range.
void MapController::ReplayHall(int buildedProducersInt) {
    const int last = buildedProducersInt - 1;
    for (int idx = 1; idx <= last; ++idx) RunStepOf(idx);
    PlaceSeller(last);
}

void MapController::PlaceSeller(int idx) {
    if (OutOfRange(idx < 0 || idx >= static_cast<int>(std::size(kLabelPlace)))) return;
    const std::size_t i = static_cast<std::size_t>(idx);
    // Seller and label are handled apart: a missing seller or target skips this move, but the
    // label below is still placed.
    if (carProdSeller && i < carProdSeller_targets.size() && carProdSeller_targets[i]) {
        const Transform& target = carProdSeller_targets[i]->transform();
        carProdSeller->transform().SetPosition(target.Position());
        carProdSeller->transform().SetRotation(target.Rotation());
    }
    if (!carProdSeller_text) return;
    // The turn comes before the place is looked up, so after producer 0, which has no label place,
    // the label is turned but not moved.
    carProdSeller_text->transform().SetRotation(EulerDegrees(Vec3(35.0f, 45.0f, 0.0f)));
    const int place = kLabelPlace[i];
    if (place < 0) return;  // this place has no label
    // Producer 2 maps to place 1 and producer 4 to place 3, so the list needs all four entries
    // even though no producer uses place 2.
    if (OutOfRange(place >= static_cast<int>(carProdSeller_textTargets.size()))) return;
    if (const GameObject* anchor =
            carProdSeller_textTargets[static_cast<std::size_t>(place)].Get()) {
        carProdSeller_text->transform().SetPosition(anchor->transform().Position());
    }
}

}  // namespace tw
