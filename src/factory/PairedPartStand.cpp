/*
 * Carries a front and a back part from their platforms over a robot arm into the car body. Each
 * step is a small operation bound to the animator by name, and none of them calls the next, so
 * their order comes from outside this code. A step asks the derived stand for a Side, which names
 * the part, platform, arm and seat to work on, so Raise and Seat serve both halves of the pair.
 */
#include "factory/PairedPartStand.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/ParticleEffect.h"

namespace tw {

void PairedPartStand::BindOperations(Animator& animator) {
    Bind<PairedPartStand>(animator,
                          {{"PlayParticle", &PairedPartStand::PlayParticle},
                           {"MovePart_F_WithPlatform", &PairedPartStand::MovePart_F_WithPlatform},
                           {"MovePart_B_WithPlatform", &PairedPartStand::MovePart_B_WithPlatform},
                           {"MovePart_F_WithHook", &PairedPartStand::MovePart_F_WithHook},
                           {"MovePart_B_WithHook", &PairedPartStand::MovePart_B_WithHook},
                           {"SetPart_F_Parent", &PairedPartStand::SetPart_F_Parent},
                           {"SetPart_B_Parent", &PairedPartStand::SetPart_B_Parent}});
}

void PairedPartStand::SpawnParts() {
    SpawnFront();
    // Without a back part this leaves the back reference as it was, so PlayParticle asks HasBack()
    // before it reads it.
    if (HasBack()) SpawnBack();
}

// With a back part this is ClipName(2, 1), without one ClipName(2, 5).
std::string PairedPartStand::WorkClip() const { return ClipName(2, HasBack() ? 1 : 5); }

// Effect 0 over the front part, effect 1 over the back part when there is
// one, and the welding sound.
void PairedPartStand::PlayParticle() {
    const Vec3 above(0.0f, 0.05f, 0.0f);
    const GameObject* front = Front().part.Get();
    const GameObject* back = HasBack() ? Back().part.Get() : nullptr;
    ParticleEffect* first = !particles_hit.empty() ? particles_hit[0].Get() : nullptr;
    ParticleEffect* second = particles_hit.size() > 1 ? particles_hit[1].Get() : nullptr;
    // The back effect needs both its part and its own entry in the list, while the front effect
    // also plays without a part, at the place it already has.
    if (back != nullptr && second != nullptr) {
        second->transform().SetPosition(back->transform().Position() + above);
        second->Play();
    }
    if (first != nullptr) {
        if (front != nullptr) first->transform().SetPosition(front->transform().Position() + above);
        first->Play();
    }
    if (AudioSource* sound = audioSource_welding.Get()) sound->Play();
}

void PairedPartStand::Raise(const Side& side) {
    AttachAbove(side.part.Get(), side.platform, kAbovePlatform);
    Show(side.part.Get());
}

void PairedPartStand::Seat(const Side& side) { FitPart(side.part, side.seat, SeatedTurn()); }

void PairedPartStand::MovePart_F_WithPlatform() { Raise(Front()); }
void PairedPartStand::MovePart_B_WithPlatform() { Raise(Back()); }

void PairedPartStand::MovePart_F_WithHook() {
    // Side refers to the stand's own part member, so a part spawned earlier in the cycle is the
    // one that moves.
    const Side side = Front();
    AttachLocal(side.part.Get(), side.arm, side.onArm);
}

void PairedPartStand::MovePart_B_WithHook() {
    const Side side = Back();
    AttachLocal(side.part.Get(), side.arm, side.onArm);
}

void PairedPartStand::SetPart_F_Parent() {
    Seat(Front());
    // Runs after seating, so a derived stand can drop what the front part now hides; the back part
    // has no such step.
    OnFrontSeated();
}

void PairedPartStand::SetPart_B_Parent() { Seat(Back()); }

}  // namespace tw
