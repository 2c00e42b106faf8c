#pragma once
// The seat stand (producer 4): front seats always, back seats when the car
// model has a back row.
#include <vector>

#include "factory/AnimatedStand.h"

namespace tw {

class Stand_P4_Controller : public AnimatedStand {
public:
    static constexpr const char* kLook = "car_part_seats";

    Ref<GameObject> platform_l, platform_r, robotArm_l, robotArm_r;
    Ref<GameObject> instantiateSeat_f_pos, instantiateSeat_b_pos;
    Ref<GameObject> actual_seats_front, actual_seats_back;
    std::vector<Ref<ParticleEffect>> particles_hit;
    Ref<AudioSource> audioSource_welding;

    void SpawnSeats_F();
    void SpawnSeats_B();
    void PlayParticle();
    void MovePart_F_WithPlatform();
    void MovePart_B_WithPlatform();
    void MovePart_F_WithHook();
    void MovePart_B_WithHook();
    void SetPart_F_Parent();
    void SetPart_B_Parent();

protected:
    HookHold HookHoldFor() const override { return {Vec3(-0.00089f, 0.00472f, 0.0f), true}; }
    void BindOperations(Animator& animator) override;
    void SpawnParts() override;
    std::string WorkClip() const override;
};

}  // namespace tw
