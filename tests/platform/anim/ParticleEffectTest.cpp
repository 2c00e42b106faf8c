/*
 * Runs particle effects in a scene at a fixed 60 frames per second and checks the number, motion
 * and lifetime of their particles. The tests start from one common spray, adjust its fields before
 * Play, step the scene and read the particles back. Randomness comes from the scene's seed, so
 * equal seeds must give equal results, and a headless scene must leave the random sequence as a
 * drawn one does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/anim/ParticleEffect.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void RunFrames(Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
}

// The effect belongs to an object of the scene, so the reference is good only while that scene
// lives.
ParticleEffect& AddSpray(Scene& scene) {
    GameObject& object = scene.CreateObject("spray");
    object.transform().SetLocalPosition(Vec3(1.0f, 2.0f, 3.0f));
    ParticleEffect& effect = object.AddComponent<ParticleEffect>();
    effect.emissionRate = 20.0f;
    effect.burstCount = 5;
    effect.lifetime = 2.0f;
    effect.spreadAngle = 40.0f;
    effect.gravity = 9.8f;
    return effect;
}

// Builds a new scene for each call, so the random sequence starts afresh from the seed. The
// positions are copied out because the scene ends with the call.
std::vector<Vec3> PositionsAfterHalfASecond(std::uint64_t seed) {
    Scene scene(SceneSettings{.seed = seed});
    ParticleEffect& effect = AddSpray(scene);
    effect.Play();
    RunFrames(scene, 30);
    std::vector<Vec3> positions;
    for (const ParticleEffect::Particle& p : effect.Particles()) positions.push_back(p.position);
    return positions;
}

TEST(ParticleEffectTest, SameSeedSameParticlesOtherSeedOthers) {
    const std::vector<Vec3> first = PositionsAfterHalfASecond(7);
    EXPECT_EQ(first.size(), 15u);  // the burst of 5 and 20 per second for 0.5 s
    EXPECT_EQ(first, PositionsAfterHalfASecond(7));
    EXPECT_NE(first, PositionsAfterHalfASecond(8));
}

TEST(ParticleEffectTest, ParticlesLeaveInsideTheConeOfTheRotatedUpAxisAndFall) {
    Scene scene;
    ParticleEffect& effect = AddSpray(scene);
    // Turns the up axis sideways, so a spray that ignored the object's rotation would miss the
    // cone.
    effect.gameObject().transform().SetLocalRotation(EulerDegrees(Vec3(0.0f, 0.0f, 90.0f)));
    effect.spreadAngle = 10.0f;
    effect.burstCount = 50;
    effect.Play();
    const Vec3 axis = effect.transform().Up();
    // The burst is there right after Play, before any step, so the particles still sit at the
    // object's position with their starting velocity.
    ASSERT_EQ(effect.Particles().size(), 50u);
    for (const ParticleEffect::Particle& p : effect.Particles()) {
        EXPECT_EQ(p.position, Vec3(1.0f, 2.0f, 3.0f));
        // The spread is measured from the axis to the edge: within 10 degrees of it, the cosine is
        // at least cos(10°).
        EXPECT_GE(glm::dot(glm::normalize(p.velocity), axis),
                  std::cos(glm::radians(10.0f)) - 1e-5f);
    }
    const float verticalBefore = effect.Particles().front().velocity.y;
    RunFrames(scene, 6);
    EXPECT_NEAR(effect.Particles().front().velocity.y, verticalBefore - 9.8f * 0.1f, 1e-3f);
}

TEST(ParticleEffectTest, OneCycleEndsEmittingAndItsParticlesDieAfterTheirLifetime) {
    Scene scene;
    ParticleEffect& effect = AddSpray(scene);
    effect.duration = 0.5f;
    effect.lifetime = 0.25f;
    effect.Play();
    // 31 frames are about 0.52 s, just past the cycle. A particle born at its end lives until 0.75
    // s, and the 16 further frames reach about 0.78 s.
    RunFrames(scene, 31);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsAlive());
    RunFrames(scene, 16);
    EXPECT_FALSE(effect.IsAlive());
}

TEST(ParticleEffectTest, LoopRepeatsItsBurstUntilStoppedAndHidingClears) {
    Scene scene;
    ParticleEffect& effect = AddSpray(scene);
    effect.loop = true;
    effect.duration = 0.5f;
    // With no steady emission the count comes from bursts alone: three of 5 make 15.
    effect.emissionRate = 0.0f;
    effect.lifetime = 5.0f;
    effect.Play();
    RunFrames(scene, 62);  // 1.03 s: bursts at 0, 0.5 and 1.0 s
    EXPECT_EQ(effect.Particles().size(), 15u);
    effect.Stop();
    RunFrames(scene, 60);
    EXPECT_EQ(effect.Particles().size(), 15u);  // no new burst, none old enough to die
    // Stop lets living particles be; hiding removes them at once, well before their 5 s are over.
    effect.gameObject().SetActive(false);
    EXPECT_FALSE(effect.IsAlive());
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Nobody draws a headless scene: its effects run their cycles and take their
// seed from the scene as ever, so the game's own random numbers stay the same.
TEST(ParticleEffectTest, AHeadlessSceneShowsNoParticlesAndDrawsTheSameNumbers) {
    Scene drawn(SceneSettings{.seed = 4});
    Scene headless(SceneSettings{.seed = 4, .headless = true});
    std::vector<float> draws[2];
    for (Scene* scene : {&drawn, &headless}) {
        ParticleEffect& effect = AddSpray(*scene);
        // 0.25 s is 15 frames, so the effect still plays after 10 and has ended after 20.
        effect.duration = 0.25f;
        effect.Play();
        RunFrames(*scene, 10);
        EXPECT_EQ(effect.Particles().empty(), scene->headless());
        EXPECT_TRUE(effect.IsPlaying());
        RunFrames(*scene, 10);
        EXPECT_FALSE(effect.IsPlaying()) << "the cycle ends in both";
        // The next number of the scene's generator shows whether both effects drew equally from
        // it; a headless one that skipped its seed would shift it.
        draws[scene->headless() ? 1 : 0].push_back(scene->random().Value());
    }
    EXPECT_EQ(draws[0], draws[1]);
}

}  // namespace
}  // namespace tw
