/*
 * Keeps a car body's look, paint and facing as it passes through the hall. Each Update compares
 * the position with the one stored in startpoint and, while the body is moving, turns it toward
 * that travel at a limited speed. Two bit-exact caches, travel_ and settled_, skip the
 * trigonometry when nothing has changed. Painting takes two steps: RandomColor picks the index and
 * SetColors applies it.
 */
#include "factory/CarProd_Controller.h"

#include <algorithm>
#include <cmath>

#include "factory/Motion.h"
#include "platform/ui/RichText.h"
#include "state/DataBase.h"

namespace tw {

CarProd_Controller* CarProd_Controller::Of(GameObject& object) {
    return object.CompareTag(kTag) ? object.GetComponent<CarProd_Controller>() : nullptr;
}

void CarProd_Controller::Awake() {
    if (!meshFilter) meshFilter = gameObject();
    startpoint = transform().Position();
}

void CarProd_Controller::Start() { dataBase = DataBase::Instance(); }

// The fallback also covers a mesh object that no longer exists, so callers always get an object to
// draw on.
GameObject& CarProd_Controller::MeshObject() {
    GameObject* mesh = meshFilter.Get();
    return mesh != nullptr ? *mesh : gameObject();
}

void CarProd_Controller::ChangeMeshToChassis() { MeshObject().look = mesh_chassis; }

// Only a separate mesh object below the body moves; the body itself stays put.
void CarProd_Controller::SetMeshPos() {
    GameObject& mesh = MeshObject();
    if (&mesh != &gameObject()) mesh.transform().SetLocalPosition(Vec3(0.0f));
}

void CarProd_Controller::DeleteEngine() {
    if (GameObject* part = engine.Get()) scene().Destroy(*part);
    engine = nullptr;
}

void CarProd_Controller::RandomColor() {
    const DataBase* db = dataBase.Get();
    // An absent or empty table still yields an index, drawn from kColors, so SetColors has to
    // check it against the table.
    const int colours = db != nullptr && !db->materials_carProd.empty()
                            ? static_cast<int>(db->materials_carProd.size())
                            : kColors;
    color = scene().random().Range(0, colours);
}

// The paint goes on the body and on the parts that show it.
void CarProd_Controller::SetColors() {
    painted = true;
    const DataBase* db = dataBase.Get();
    if (db == nullptr || color < 0 || color >= static_cast<int>(db->materials_carProd.size()))
        return;
    const auto paint = ParseHexColor(db->materials_carProd[static_cast<std::size_t>(color)]);
    if (!paint) return;
    MeshObject().tint = *paint;
    for (const Ref<GameObject>& part :
         {frame, mask, door_left_front, door_right_front, door_left_back, door_right_back, trunk}) {
        if (GameObject* object = part.Get()) object->tint = *paint;
    }
}

void CarProd_Controller::Update() {
    const Vec3 position = WorldPosition(transform());
    if (state == State::moving) TurnTowardTravel(position);
    // Updated in every state, so the first moving frame after a stand measures one frame of travel
    // and not the whole shift made while held.
    startpoint = position;
}

void CarProd_Controller::TurnTowardTravel(Vec3 position) {
    moveHorizontal = position.x - startpoint.x;
    moveVertical = position.z - startpoint.z;
    // No horizontal travel gives no heading, so the body keeps its facing.
    if (moveHorizontal == 0.0f && moveVertical == 0.0f) return;
    Transform& t = transform();
    const bool root = t.Parent() == nullptr;  // then the world rotation is the local one
    // The step is in degrees: 360 per second over a 0.02 s frame allows 7.2, so a quarter turn
    // takes 13 frames.
    const Turn turn{HeadingOfTravel(), root ? t.localRotation() : t.Rotation(),
                    speedRotate * scene().time().deltaTime};
    // Limited to bodies without a parent, because a parent's rotation is not part of the compared
    // inputs.
    if (root && settled_ && IdenticalBits(*settled_, turn)) return;
    const Quat facing = glm::angleAxis(turn.yaw, Vec3(0, 1, 0));
    // The absolute value is needed because q and -q are the same rotation, and the minimum keeps
    // rounding above 1 from making acos return NaN.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(turn.rotation, facing)));
    // acos(1) is +0: a body that faces its travel skips the arc cosine
    const float angle = cosHalf == 1.0f ? 0.0f : glm::degrees(2.0f * std::acos(cosHalf));
    // With 90 degrees to go and a step of 7.2 the slerp fraction is 0.08. An angle of 0 takes the
    // first branch, so the division never sees it.
    t.SetRotation(angle <= turn.step ? facing
                                     : glm::slerp(turn.rotation, facing, turn.step / angle));
    // Remembers the inputs only if the turn left the rotation identical to the bit; any real
    // change drops the memory.
    if (root && IdenticalBits(t.localRotation(), turn.rotation)) {
        settled_ = turn;
    } else {
        settled_.reset();
    }
}

float CarProd_Controller::HeadingOfTravel() {
    const Vec2 move(moveHorizontal, moveVertical);
    if (!IdenticalBits(move, travel_.move)) travel_ = {move, Heading(move.x, move.y)};
    return travel_.yaw;
}

}  // namespace tw
