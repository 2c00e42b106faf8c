/*
 * Fits a set of wheels to the body through steps bound to the animator by name. All of them work
 * on actualPart, which InstantiateWheels fills, so the spawn has to come first. The wheels follow
 * the platform, are let go, and are then attached to the body.
 */
#include "factory/Stand_P1_Controller.h"

#include "factory/CarProd_Controller.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "state/PrestigeController.h"

namespace tw {

void Stand_P1_Controller::BindOperations(Animator& animator) {
    Bind<Stand_P1_Controller>(
        animator, {{"PlayParticle", &Stand_P1_Controller::PlayParticle},
                   {"MovePartWithPlatform", &Stand_P1_Controller::MovePartWithPlatform},
                   {"DontMovePartWithPlatform", &Stand_P1_Controller::DontMovePartWithPlatform},
                   {"SetPartParent", &Stand_P1_Controller::SetPartParent}});
}

void Stand_P1_Controller::InstantiateWheels() {
    actualPart =
        SpawnPart(PartLook(&PrestigeController::models_wheels, kLook), inst_pos, Vec3(0.0f));
}

void Stand_P1_Controller::PlayParticle() { PlayAll(particles_hit); }

void Stand_P1_Controller::MovePartWithPlatform() { AttachAbove(actualPart.Get(), platform, 0.3f); }

// Lets go of the platform, so the platform can move on without the wheels.
void Stand_P1_Controller::DontMovePartWithPlatform() { Detach(actualPart.Get()); }

void Stand_P1_Controller::SetPartParent() {
    // The offset is local to the body, so the wheels travel with it from here on.
    AttachLocal(actualPart.Get(), Body(), Vec3(0.0f, -0.036f, -0.04f));
}

void Stand_P1_Controller::CheckFinish() {
    // The animator is stopped before the base releases the body, and stage 0 is set last, once
    // nothing is held.
    if (Animator* animator = animator_main.Get()) animator->Stop();
    AnimatedStand::CheckFinish();
    stage = 0;
}

}  // namespace tw
