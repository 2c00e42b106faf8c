/*
 * Declares the stand that fits the frame and also runs a separate machine animation beside the
 * main one.
 */
#pragma once
// The frame stand (producer 2).
#include "factory/AnimatedStand.h"

namespace tw {

class Stand_P2_Controller : public AnimatedStand {
public:
    static constexpr const char* kLook = "car_part_frame";
    static constexpr const char* kMachineClip = "Maszyna2_Naprawione_Animacja";

    Ref<GameObject> hook_arm, instantiateFrame_pos;
    // The frame of the current cycle; SpawnFrame also stores it on the body.
    Ref<GameObject> actualFrame;
    // Plays kMachineClip when PlayMachineAnim is called; without it that step does nothing.
    Ref<Animator> animator_machine;

    void SpawnFrame();
    void PlayMachineAnim();
    void MoveProdWithHook2();
    void MovePartWithPlatform();
    void SetPartParent();

protected:
    HookHold HookHoldFor() const override { return {Vec3(0.0f, -0.55f, 0.0f), false}; }
    void BeginCycle(CarProd_Controller& body) override;
    void BindOperations(Animator& animator) override;
    void SpawnParts() override { SpawnFrame(); }
};

}  // namespace tw
