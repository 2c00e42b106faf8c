#pragma once
// A small particle system. Particles leave the object's world position in a
// cone around its up axis, fall under gravity and die after their lifetime;
// they live in world space, so moving the object does not drag them along.
// The client draws Particles(). Each effect draws from its own generator,
// seeded from the scene's when the effect wakes, so a seeded scene replays
// the same particles and effects take nothing from the game's own sequence.
// In a headless scene an effect keeps its cycle but shows no particles.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"

namespace tw {

class ParticleEffect : public Component {
public:
    struct Particle {
        Vec3 position{0.0f};
        Vec3 velocity{0.0f};
        Vec4 color{1.0f};
        float size = 0.0f;
        float age = 0.0f;
        float lifetime = 0.0f;
    };

    float duration = 1.0f;       // seconds of one emission cycle
    bool loop = false;           // cycles follow each other until Stop
    float emissionRate = 10.0f;  // particles per second while emitting
    int burstCount = 0;          // particles at the start of each cycle
    float lifetime = 1.0f;
    float startSpeed = 2.0f;
    float spreadAngle = 25.0f;  // half-angle of the emission cone, degrees
    float gravity = 0.0f;       // downward acceleration, units per second squared
    Vec4 startColor{1.0f};
    float startSize = 0.1f;
    int maxParticles = 200;

    // Starts a new cycle; particles already flying keep flying.
    void Play();
    // Stops emitting; flying particles live out their lifetime.
    void Stop();
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return emitting_; }
    // Emitting, or particles still flying.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Awake() override;
    void Update() override;
    // A hidden effect stops and forgets its particles.
    void OnDisable() override;

private:
    void MoveParticles(float dt);
    void Emit(float dt);
    void Spawn(int count);
    Vec3 RandomDirection();

    Random random_;
    std::vector<Particle> particles_;
    float cycleTime_ = 0.0f;
    float owed_ = 0.0f;  // fraction of a particle carried to the next frame
    bool emitting_ = false;
};

}  // namespace tw
