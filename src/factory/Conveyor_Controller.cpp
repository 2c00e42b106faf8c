/*
 * Carries car bodies to the belt's end and passes them on through ownership. Trigger entry lists a
 * body, Update claims and moves it, and arrival frees it and puts it in deleteMark, which blocks
 * relisting until the delayed Unmark. The lists targets and targets_controllers run in parallel,
 * so an entry must be added to or removed from both at the same index.
 */
#include "factory/Conveyor_Controller.h"

#include <algorithm>

#include "factory/CarProd_Controller.h"
#include "factory/FloorBoosts.h"
#include "factory/Motion.h"
#include "platform/physics/Collider.h"

namespace tw {

// Level 5 gives 5 * 3 * 0.1 + 3 = 4.5 units per second.
float Conveyor_Controller::SpeedFor(int eliteLvl) {
    return static_cast<float>(eliteLvl) * 3.0f * 0.1f + kBaseSpeed;
}

void Conveyor_Controller::UpdateSpeed() { speed = SpeedFor(EliteConveyorLvl()); }

void Conveyor_Controller::OnEnable() {
    Listen(ReloadConveyorSpeedEvent(), [this] { UpdateSpeed(); });
}

void Conveyor_Controller::Start() {
    // Without a second child targetEnd keeps its earlier value, by default the origin.
    if (transform().ChildCount() > 1) targetEnd = transform().GetChild(1)->Position();
    UpdateSpeed();
}

bool Conveyor_Controller::IsListed(const std::vector<Ref<GameObject>>& list,
                                   const GameObject& object) const {
    return std::any_of(list.begin(), list.end(),
                       [&](const Ref<GameObject>& r) { return r.Get() == &object; });
}

void Conveyor_Controller::OnTriggerEnter(Collider& other) {
    GameObject& object = other.gameObject();
    CarProd_Controller* body = CarProd_Controller::Of(object);
    // Marked bodies are refused too, or one just let go at the end could be listed and claimed
    // again while it still touches this belt.
    if (body == nullptr || IsListed(targets, object) || IsListed(deleteMark, object)) return;
    if (body->state == CarProd_Controller::State::producing) return;
    targets.emplace_back(object);
    targets_controllers.emplace_back(body);
}

void Conveyor_Controller::OnTriggerExit(Collider& other) {
    GameObject& object = other.gameObject();
    if (!IsListed(deleteMark, object)) return;
    // The call runs a second later, when the object may be gone, so it captures a Ref and not the
    // plain reference.
    Ref<GameObject> left(object);
    Invoke(kMarkRelease, [this, left] { Unmark(left); });
}

void Conveyor_Controller::Unmark(const Ref<GameObject>& object) {
    std::erase_if(deleteMark, [&](const Ref<GameObject>& r) { return !r || r == object; });
}

// One pass from the back: moving a body never moves another, so each body is
// carried and then checked at the end, as if all were carried first.
void Conveyor_Controller::Update() {
    const float step = speed * scene().time().deltaTime;
    // Going backwards lets EraseAt run inside the loop: erasing index 1 of three shifts only index
    // 2, which has already been handled.
    for (std::size_t i = targets_controllers.size(); i-- > 0;) {
        CarProd_Controller* body = targets_controllers[i].Get();
        if (body == nullptr) {
            EraseAt(i);  // sold or otherwise gone
            continue;
        }
        const Vec3 at = Carry(*body, step);
        // Only x and z count, so a height difference alone cannot stop an arrival.
        if (glm::length(Vec2(at.x - targetEnd.x, at.z - targetEnd.z)) < kArrived)
            DeleteTarget(body->gameObject());
    }
}

void Conveyor_Controller::EraseAt(std::size_t i) {
    const auto offset = static_cast<std::ptrdiff_t>(i);
    targets.erase(targets.begin() + offset);
    targets_controllers.erase(targets_controllers.begin() + offset);
}

// Moves a body this belt owns, or claims one that no belt owns; a body held
// by a stand stays where it is. Gives the body's position afterwards.
Vec3 Conveyor_Controller::Carry(CarProd_Controller& body, float step) {
    Transform& t = body.transform();
    if (body.state == CarProd_Controller::State::producing) return WorldPosition(t);
    const Conveyor_Controller* owner = body.current_conveyor.Get();
    // A claimed body falls through to the move below, so it already advances in this frame.
    if (owner == nullptr) {
        body.current_conveyor = *this;
        body.state = CarProd_Controller::State::moving;
    } else if (owner != this) {
        return WorldPosition(t);
    }
    const Vec3 moved = MoveTowards(WorldPosition(t), targetEnd, step);
    t.SetPosition(moved);
    return WorldPosition(t);
}

void Conveyor_Controller::DeleteTarget(GameObject& target) {
    // Clearing the owner is what lets the next belt's Carry claim the body.
    if (CarProd_Controller* body = target.GetComponent<CarProd_Controller>())
        body->current_conveyor = nullptr;
    std::erase_if(deleteMark, [](const Ref<GameObject>& r) { return !r; });
    if (!IsListed(deleteMark, target)) deleteMark.emplace_back(target);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].Get() == &target) {
            EraseAt(i);
            return;
        }
    }
}

void Conveyor_Controller::ClearTargets() {
    targets.clear();
    targets_controllers.clear();
}

}  // namespace tw
