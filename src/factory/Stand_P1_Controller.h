/*
 * Declares the stand that spawns wheels at inst_pos and hands them from the platform to the body,
 * with its own hook offset and its own ending of the cycle.
 */
#pragma once
// The wheel stand (producer 1).
#include <vector>

#include "factory/AnimatedStand.h"

namespace tw {

class ParticleEffect;

class Stand_P1_Controller : public AnimatedStand {
public:
    static constexpr const char* kLook = "car_part_wheels";

    Ref<GameObject> hook_arm, platform, inst_pos;
    // The wheels of the current cycle; each spawn replaces the reference, and the steps below act
    // on it.
    Ref<GameObject> actualPart;
    std::vector<Ref<ParticleEffect>> particles_hit;

    void InstantiateWheels();
    void PlayParticle();
    void MovePartWithPlatform();
    void DontMovePartWithPlatform();
    void SetPartParent();
    // Also stops the animator and frees the stand.
    void CheckFinish() override;

protected:
    HookHold HookHoldFor() const override { return {Vec3(0.0f, -0.6f, -0.112f), false}; }
    void BindOperations(Animator& animator) override;
    // Ties the base's spawning step to the wheels.
    void SpawnParts() override { InstantiateWheels(); }
};

}  // namespace tw
