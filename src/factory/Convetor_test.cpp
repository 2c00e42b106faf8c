/*
 * Pushes tagged bodies along a straight belt: the trigger callbacks keep the touching list, and
 * Update shifts its live entries by one shared step per frame.
 */
#include "factory/Convetor_test.h"

#include <algorithm>

#include "factory/CarProd_Controller.h"
#include "platform/physics/Collider.h"

namespace tw {

void Convetor_test::OnTriggerEnter(Collider& other) {
    GameObject& object = other.gameObject();
    // A second entry for the same object would move it twice per frame.
    if (object.CompareTag(CarProd_Controller::kTag) &&
        std::find(touching.begin(), touching.end(), &object) == touching.end())
        touching.emplace_back(object);
}

void Convetor_test::OnTriggerExit(Collider& other) {
    GameObject* object = &other.gameObject();
    std::erase_if(touching, [object](const Ref<GameObject>& r) { return !r || r == object; });
}

void Convetor_test::Update() {
    if (transform().ChildCount() < 2) return;
    const Vec3 from = transform().GetChild(0)->Position();
    const Vec3 to = transform().GetChild(1)->Position();
    // Normalizing a zero vector would give NaN positions.
    if (from == to) return;
    // The speed is 1 / 4.5707965, about 0.22 units per second, however far apart the two children
    // are.
    const Vec3 step = glm::normalize(to - from) * scene().time().deltaTime / kSlowdown;
    for (const Ref<GameObject>& body : touching) {
        if (GameObject* moved = body.Get())
            moved->transform().SetPosition(moved->transform().Position() + step);
    }
}

}  // namespace tw
