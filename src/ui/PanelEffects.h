#pragma once
// A panel's purchase feedback: the level-up sound on the panel's sound
// source. (The client draws particles only in the factory, not over the
// interface, so the panels carry no particle effects.)
#include "platform/anim/AudioSource.h"
#include "platform/scene/Ref.h"

namespace tw {

void PlayPurchase(const Ref<AudioSource>& sound);

}  // namespace tw
