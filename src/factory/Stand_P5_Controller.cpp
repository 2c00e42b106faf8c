#include "factory/Stand_P5_Controller.h"

#include "factory/CarModels.h"
#include "factory/CarProd_Controller.h"
#include "platform/anim/Animator.h"

namespace tw {
namespace {

const Vec3 kTurn(0.0f, -90.0f, 0.0f);
constexpr float kAbovePlatform = 0.32f;

Ref<GameObject> Child(GameObject& model, int index) {
    return model.transform().GetChild(index)->gameObject();
}

}  // namespace

void Stand_P5_Controller::BindOperations(Animator& animator) {
    animator.BindEvent("PlayParticle", [this] { PlayParticle(); });
    animator.BindEvent("MovePart_F_WithPlatform", [this] { MovePart_F_WithPlatform(); });
    animator.BindEvent("MovePart_B_WithPlatform", [this] { MovePart_B_WithPlatform(); });
    animator.BindEvent("MovePart_F_WithHook", [this] { MovePart_F_WithHook(); });
    animator.BindEvent("MovePart_B_WithHook", [this] { MovePart_B_WithHook(); });
    animator.BindEvent("SetPart_F_Parent", [this] { SetPart_F_Parent(); });
    animator.BindEvent("SetPart_B_Parent", [this] { SetPart_B_Parent(); });
}

void Stand_P5_Controller::SpawnParts() {
    SpawnMask_F();
    if (CarModels::HasBackWindows(carModel())) SpawnMask_B();
}

std::string Stand_P5_Controller::WorkClip() const {
    return ClipName(2, CarModels::HasBackWindows(carModel()) ? 1 : 5);
}

GameObject& Stand_P5_Controller::SpawnWindows(const Ref<GameObject>& at,
                                              std::initializer_list<const char*> children) {
    GameObject& model = SpawnPart(kLook, at, kTurn);
    for (const char* name : children) scene().CreateObject(name, &model);
    return model;
}

void Stand_P5_Controller::SpawnMask_F() {
    const int m = carModel();
    if (!CarModels::HasFrontDoors(m)) {
        actualMask_front = SpawnWindows(instantiateMask_front_pos, {});
        return;
    }
    GameObject& model = SpawnWindows(instantiateMask_front_pos,
                                     {"mask", "door_left_front", "door_right_front"});
    actualMask_front = model;
    if (CarProd_Controller* body = carProd.Get()) {
        body->mask = Child(model, 0);
        body->door_left_front = Child(model, 1);
        body->door_right_front = Child(model, 2);
    }
}

void Stand_P5_Controller::SpawnMask_B() {
    const int m = carModel();
    if (CarModels::HasTrunk(m)) {
        GameObject& model = SpawnWindows(instantiateMask_back_pos, {"trunk"});
        if (CarProd_Controller* body = carProd.Get()) body->trunk = Child(model, 0);
        actualMask_back = model;
    } else if (CarModels::HasBackDoors(m)) {
        GameObject& model =
            SpawnWindows(instantiateMask_back_pos, {"door_left_back", "door_right_back"});
        if (CarProd_Controller* body = carProd.Get()) {
            body->door_left_back = Child(model, 0);
            body->door_right_back = Child(model, 1);
        }
        actualMask_back = model;
    } else {
        actualMask_back = SpawnWindows(instantiateMask_back_pos, {});
    }
}

void Stand_P5_Controller::PlayParticle() {
    PlayPairEffects(particles_hit, actualMask_front.Get(),
                    CarModels::HasBackWindows(carModel()) ? actualMask_back.Get() : nullptr,
                    audioSource_welding);
}

void Stand_P5_Controller::MovePart_F_WithPlatform() {
    AttachAbove(actualMask_front.Get(), platform_l, kAbovePlatform);
}

void Stand_P5_Controller::MovePart_B_WithPlatform() {
    AttachAbove(actualMask_back.Get(), platform_r, kAbovePlatform);
}

void Stand_P5_Controller::MovePart_F_WithHook() {
    AttachLocal(actualMask_front.Get(), robotArm_l, Vec3(0.00055f, 0.00378f, -0.00343f));
}

void Stand_P5_Controller::MovePart_B_WithHook() {
    AttachLocal(actualMask_back.Get(), robotArm_r, Vec3(0.00175f, -0.00876f, 0.00028f));
}

void Stand_P5_Controller::SetPart_F_Parent() {
    FitPart(actualMask_front, Model().mask_front, kTurn);
    if (CarProd_Controller* body = carProd.Get()) body->DeleteEngine();
}

void Stand_P5_Controller::SetPart_B_Parent() { FitPart(actualMask_back, Model().mask_back, kTurn); }

}  // namespace tw
