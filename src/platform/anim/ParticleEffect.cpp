/*
 * Simulates a particle emitter that combines bursts with a steady rate. Play fires a burst and
 * starts emission; Stop ends only the emission, so particles already out live on, while OnDisable
 * clears them too. Update moves the existing particles before it emits, so new ones are first seen
 * at the origin with age 0.
 */
#include "platform/anim/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tw {

// One draw from the scene's generator seeds a private one, so later spawns do not shift the
// scene's random sequence.
void ParticleEffect::Awake() { random_.Seed(scene().random().NextU64()); }

void ParticleEffect::Play() {
    WakeUpdates();
    emitting_ = true;
    cycleTime_ = 0.0f;
    owed_ = 0.0f;
    Spawn(burstCount);
}

void ParticleEffect::Stop() { emitting_ = false; }

void ParticleEffect::OnDisable() {
    Stop();
    Clear();
}

void ParticleEffect::Update() {
    const float dt = scene().time().deltaTime;
    MoveParticles(dt);
    if (emitting_) Emit(dt);
    if (!IsAlive()) SleepUpdates();  // until the next Play
}

void ParticleEffect::MoveParticles(float dt) {
    for (Particle& p : particles_) {
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEffect::Emit(float dt) {
    // The fraction is carried over: at rate 10 and dt 0.125, 1.25 are owed, 1 spawns and 0.25
    // stays, so four frames spawn 1, 1, 1 and 2.
    owed_ += emissionRate * dt;
    const float due = std::floor(owed_);
    owed_ -= due;
    // Capped while still a float, since converting a value too large for int is undefined.
    Spawn(static_cast<int>(std::min(due, static_cast<float>(maxParticles))));
    cycleTime_ += dt;
    if (cycleTime_ < duration) return;
    // A duration of 0 or less must end here, or the loop below would never finish.
    if (!loop || duration <= 0.0f) {
        emitting_ = false;
        return;
    }
    // A long frame may run through several cycles, each with its burst.
    while (cycleTime_ >= duration) {
        cycleTime_ -= duration;
        Spawn(burstCount);
    }
}

void ParticleEffect::Spawn(int count) {
    // Headless scenes create no particles, yet the emission clock in Emit runs on as usual.
    if (scene().headless()) return;
    const Vec3 origin = transform().Position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = RandomDirection() * startSpeed;
        p.color = startColor;
        p.size = startSize;
        p.lifetime = lifetime;
        particles_.push_back(p);
    }
}

// Uniform over the cone's cap of the unit sphere, around the object's up axis.
Vec3 ParticleEffect::RandomDirection() {
    const float cosSpread = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
    // Equal steps of height on a sphere cover equal areas, so drawing the cosine evenly spreads
    // directions evenly. A spread of 0 leaves only the up axis, 180 the whole sphere.
    const float cosTheta = random_.Range(cosSpread, 1.0f);
    // The max keeps a rounding error from putting a negative number under the root.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random_.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const Vec3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    return transform().Rotation() * local;
}

}  // namespace tw
