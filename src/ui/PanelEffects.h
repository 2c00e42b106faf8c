#pragma once
// A panel's purchase feedback: its particle effects, shown only while the
// panel is open, and the purchase sound on the panel's sound source.
#include <initializer_list>
#include <string>

#include "platform/anim/AudioSource.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/scene/Ref.h"

namespace tw {

void ShowParticles(std::initializer_list<Ref<ParticleEffect>> particles, bool shown);
// Plays the particle effect and the database's level-up clip.
void PlayPurchase(const Ref<ParticleEffect>& particle, const Ref<AudioSource>& sound);

}  // namespace tw
