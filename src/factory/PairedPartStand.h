#pragma once
// The stands that fit a front and a back part (kinds 4, seats, and 5,
// windows): each part is raised on a platform, taken by a robot arm and
// seated in the body. A car model without the back part gets the "_S2_5"
// work clip, which fits the front part alone.
#include <vector>

#include "factory/AnimatedStand.h"

namespace tw {

class AudioSource;

class PairedPartStand : public AnimatedStand {
public:
    static constexpr float kAbovePlatform = 0.32f;

    Ref<GameObject> platform_l, platform_r, robotArm_l, robotArm_r;
    std::vector<Ref<ParticleEffect>> particles_hit;
    Ref<AudioSource> audioSource_welding;

    void PlayParticle();
    void MovePart_F_WithPlatform();
    void MovePart_B_WithPlatform();
    void MovePart_F_WithHook();
    void MovePart_B_WithHook();
    void SetPart_F_Parent();
    void SetPart_B_Parent();

protected:
    // Where one part of the pair goes on its way into the body.
    struct Side {
        Ref<GameObject>& part;
        const Ref<GameObject>& platform;
        const Ref<GameObject>& arm;
        Vec3 onArm;  // local
        Vec3 seat;   // local in the body, by car model
    };
    virtual Side Front() = 0;
    virtual Side Back() = 0;
    virtual bool HasBack() const = 0;
    virtual Vec3 SeatedTurn() const = 0;  // local Euler degrees in the body
    virtual void SpawnFront() = 0;
    virtual void SpawnBack() = 0;
    virtual void OnFrontSeated() {}

    void BindOperations(Animator& animator) override;
    void SpawnParts() override;
    std::string WorkClip() const override;

private:
    static void Raise(const Side& side);
    void Seat(const Side& side);
};

}  // namespace tw
