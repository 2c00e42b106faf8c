/*
 * Fits an engine to the body through steps bound to the animator by name. The engine is spawned,
 * raised above the platform, moved to the robot arm and seated at the place the car model gives.
 * Only the last step records it on the body, so until then the stand alone refers to it.
 */
#include "factory/Stand_P3_Controller.h"

#include "factory/CarModels.h"
#include "factory/CarProd_Controller.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/ParticleEffect.h"
#include "state/PrestigeController.h"

namespace tw {

void Stand_P3_Controller::BindOperations(Animator& animator) {
    Bind<Stand_P3_Controller>(animator,
                              {{"PlayParticle", &Stand_P3_Controller::PlayParticle},
                               {"MovePartWithPlatform", &Stand_P3_Controller::MovePartWithPlatform},
                               {"MovePartWithHook", &Stand_P3_Controller::MovePartWithHook},
                               {"SetPartParent", &Stand_P3_Controller::SetPartParent}});
}

void Stand_P3_Controller::BeginCycle(CarProd_Controller& body) {
    AnimatedStand::BeginCycle(body);
    // Set after the base has begun the cycle, so this turn is the one that remains.
    body.transform().SetRotation(EulerDegrees(Vec3(0.0f, 180.0f, 0.0f)));
}

void Stand_P3_Controller::SpawnEngine() {
    // The body is handed to the spawn as well, which the wheel and frame stands do not do.
    const Ref<GameObject> body = Body();
    actualEngine = SpawnPart(PartLook(&PrestigeController::models_engines, kLook),
                             instantiateEngine_pos, Vec3(0.0f), body.Get());
}

void Stand_P3_Controller::PlayParticle() {
    ParticleEffect* effect = particle_hit.Get();
    const GameObject* engine = actualEngine.Get();
    if (effect != nullptr) {
        // The effect is placed 0.15 above the engine; without an engine it plays where it was last
        // put.
        if (engine != nullptr)
            effect->transform().SetPosition(engine->transform().Position() +
                                            Vec3(0.0f, 0.15f, 0.0f));
        effect->Play();
    }
    if (AudioSource* sound = audioSource_welding.Get()) sound->Play();
}

void Stand_P3_Controller::MovePartWithPlatform() {
    AttachAbove(actualEngine.Get(), platform, 0.32f);
}

void Stand_P3_Controller::MovePartWithHook() {
    AttachLocal(actualEngine.Get(), robot_arm, Vec3(0.0f, 0.022f, 0.0f));
}

void Stand_P3_Controller::SetPartParent() {
    const CarModel& model = Model();
    GameObject* engine = FitPart(actualEngine, model.engine, Vec3(0.0f, 90.0f, 0.0f));
    CarProd_Controller* body = carProd.Get();
    // With no engine or no body there is nothing to scale or record.
    if (engine == nullptr || body == nullptr) return;
    // The scale is local, so it is set after the engine has been fitted into the body.
    engine->transform().SetLocalScale(model.engineScale);
    // The window stand later has the body delete its engine when the front windows are seated.
    body->engine = *engine;
}

}  // namespace tw
