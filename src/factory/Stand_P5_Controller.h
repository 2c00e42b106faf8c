#pragma once
// The window stand (producer 5): front windows with the mask and front doors,
// back windows with the trunk or back doors where the car model has them.
// Fitting the front windows removes the engine object, hidden from then on.
#include <vector>

#include "factory/AnimatedStand.h"

namespace tw {

class Stand_P5_Controller : public AnimatedStand {
public:
    static constexpr const char* kLook = "car_part_mask";

    Ref<GameObject> hook_arm, platform_l, platform_r, robotArm_l, robotArm_r;
    Ref<GameObject> instantiateMask_front_pos, instantiateMask_back_pos;
    Ref<GameObject> actualMask_front, actualMask_back;
    std::vector<Ref<ParticleEffect>> particles_hit;
    Ref<AudioSource> audioSource_welding;

    void SpawnMask_F();
    void SpawnMask_B();
    void PlayParticle();
    void MovePart_F_WithPlatform();
    void MovePart_B_WithPlatform();
    void MovePart_F_WithHook();
    void MovePart_B_WithHook();
    void SetPart_F_Parent();
    void SetPart_B_Parent();

protected:
    HookHold HookHoldFor() const override { return {Vec3(0.000284f, 0.00472f, 0.0f), true}; }
    void BindOperations(Animator& animator) override;
    void SpawnParts() override;
    std::string WorkClip() const override;

private:
    GameObject& SpawnWindows(const Ref<GameObject>& at, std::initializer_list<const char*> children);
};

}  // namespace tw
