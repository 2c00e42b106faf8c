/*
 * Declares the stand that takes an engine from the platform over the robot arm into the body, with
 * a welding effect and sound.
 */
#pragma once
// The engine stand (producer 3).
#include "factory/AnimatedStand.h"

namespace tw {

class AudioSource;

class Stand_P3_Controller : public AnimatedStand {
public:
    static constexpr const char* kLook = "car_part_engine";

    Ref<GameObject> robot_arm, platform, instantiateEngine_pos;
    // The engine of the current cycle, set by SpawnEngine and moved by the later steps.
    Ref<GameObject> actualEngine;
    Ref<ParticleEffect> particle_hit;
    Ref<AudioSource> audioSource_welding;

    // Has to run before the steps that move the part, as they act on actualEngine.
    void SpawnEngine();
    void PlayParticle();
    void MovePartWithPlatform();
    void MovePartWithHook();
    void SetPartParent();

protected:
    HookHold HookHoldFor() const override { return {Vec3(0.0f, 0.00472f, 0.0f), true}; }
    void BeginCycle(CarProd_Controller& body) override;
    void BindOperations(Animator& animator) override;
    void SpawnParts() override { SpawnEngine(); }
};

}  // namespace tw
