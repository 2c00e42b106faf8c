/*
 * Creates a car body at the spawn point from the template or the built-in minimum, and ties it to
 * the line that asked for it.
 */
#include "factory/CarProd_Spawner.h"

#include "factory/CarProd_Controller.h"
#include "platform/anim/Animator.h"

namespace tw {

void CarProd_Spawner::BuildBody(GameObject& root) {
    root.SetTag(CarProd_Controller::kTag);
    root.look = "car_body";
    root.AddComponent<CarProd_Controller>();
}

void CarProd_Spawner::Start() { ChangeTruckTex(); }

void CarProd_Spawner::ChangeTruckTex() { gameObject().look = mesh_gold; }

CarProd_Controller& CarProd_Spawner::InstantiateCarProd(int _idx) {
    if (Animator* a = animator.Get()) a->Play("prodSpawner_spawn");
    const GameObject* at = inst_transform.Get();
    const Vec3 position = (at != nullptr ? *at : gameObject()).transform().Position();
    // The conditional yields a temporary Template, which the const reference keeps alive until the
    // function returns.
    const Template& build = carProd_template ? carProd_template : Template(BuildBody);
    GameObject& body = scene().Instantiate(build, "CarProd", position);
    CarProd_Controller* controller = body.GetComponent<CarProd_Controller>();
    // Covers templates that bring no controller, so the returned reference is always valid.
    if (controller == nullptr) controller = &body.AddComponent<CarProd_Controller>();
    controller->startIdx = _idx;
    return *controller;
}

}  // namespace tw
