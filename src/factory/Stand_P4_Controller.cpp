#include "factory/Stand_P4_Controller.h"

#include "factory/CarModels.h"
#include "platform/anim/Animator.h"

namespace tw {
namespace {

const Vec3 kSpawnTurn(0.0f, -90.0f, 0.0f);
const Vec3 kSeatedTurn(0.0f, 90.0f, 0.0f);
constexpr float kAbovePlatform = 0.32f;

}  // namespace

void Stand_P4_Controller::BindOperations(Animator& animator) {
    animator.BindEvent("PlayParticle", [this] { PlayParticle(); });
    animator.BindEvent("MovePart_F_WithPlatform", [this] { MovePart_F_WithPlatform(); });
    animator.BindEvent("MovePart_B_WithPlatform", [this] { MovePart_B_WithPlatform(); });
    animator.BindEvent("MovePart_F_WithHook", [this] { MovePart_F_WithHook(); });
    animator.BindEvent("MovePart_B_WithHook", [this] { MovePart_B_WithHook(); });
    animator.BindEvent("SetPart_F_Parent", [this] { SetPart_F_Parent(); });
    animator.BindEvent("SetPart_B_Parent", [this] { SetPart_B_Parent(); });
}

void Stand_P4_Controller::SpawnParts() {
    SpawnSeats_F();
    if (CarModels::HasBackSeats(carModel())) SpawnSeats_B();
}

std::string Stand_P4_Controller::WorkClip() const {
    return ClipName(2, CarModels::HasBackSeats(carModel()) ? 1 : 5);
}

void Stand_P4_Controller::SpawnSeats_F() {
    actual_seats_front = SpawnPart(kLook, instantiateSeat_f_pos, kSpawnTurn);
}

void Stand_P4_Controller::SpawnSeats_B() {
    actual_seats_back = SpawnPart(kLook, instantiateSeat_b_pos, kSpawnTurn);
}

void Stand_P4_Controller::PlayParticle() {
    PlayPairEffects(particles_hit, actual_seats_front.Get(),
                    CarModels::HasBackSeats(carModel()) ? actual_seats_back.Get() : nullptr,
                    audioSource_welding);
}

void Stand_P4_Controller::MovePart_F_WithPlatform() {
    AttachAbove(actual_seats_front.Get(), platform_r, kAbovePlatform);
    Show(actual_seats_front.Get());
}

void Stand_P4_Controller::MovePart_B_WithPlatform() {
    AttachAbove(actual_seats_back.Get(), platform_l, kAbovePlatform);
    Show(actual_seats_back.Get());
}

void Stand_P4_Controller::MovePart_F_WithHook() {
    AttachLocal(actual_seats_front.Get(), robotArm_r, Vec3(0.0f));
}

void Stand_P4_Controller::MovePart_B_WithHook() {
    AttachLocal(actual_seats_back.Get(), robotArm_l, Vec3(0.0f));
}

void Stand_P4_Controller::SetPart_F_Parent() {
    FitPart(actual_seats_front, Model().seats_front, kSeatedTurn);
}

void Stand_P4_Controller::SetPart_B_Parent() {
    FitPart(actual_seats_back, Model().seats_back, kSeatedTurn);
}

}  // namespace tw
