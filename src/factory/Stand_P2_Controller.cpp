/*
 * Fits a frame to the body, with a second animator for the machine. The frame is spawned and
 * recorded on the body at once, then held at its spawn point and at last attached to the body. The
 * body itself is hung from the hook by a step of its own.
 */
#include "factory/Stand_P2_Controller.h"

#include "factory/CarModels.h"
#include "factory/CarProd_Controller.h"
#include "platform/anim/Animator.h"
#include "state/PrestigeController.h"

namespace tw {

void Stand_P2_Controller::BindOperations(Animator& animator) {
    Bind<Stand_P2_Controller>(animator,
                              {{"PlayMachineAnim", &Stand_P2_Controller::PlayMachineAnim},
                               {"MoveProdWithHook2", &Stand_P2_Controller::MoveProdWithHook2},
                               {"MovePartWithPlatform", &Stand_P2_Controller::MovePartWithPlatform},
                               {"SetPartParent", &Stand_P2_Controller::SetPartParent}});
}

void Stand_P2_Controller::BeginCycle(CarProd_Controller& body) {
    AnimatedStand::BeginCycle(body);
    // Set after the base has begun the cycle, so this turn is the one that remains.
    body.transform().SetRotation(EulerDegrees(Vec3(0.0f, 90.0f, 0.0f)));
}

void Stand_P2_Controller::SpawnFrame() {
    actualFrame = SpawnPart(PartLook(&PrestigeController::models_frames, kLook),
                            instantiateFrame_pos, Vec3(-90.0f, 90.0f, 90.0f));
    // Recorded at the spawn, before the frame is attached, so the body knows its frame during the
    // whole cycle.
    if (CarProd_Controller* body = carProd.Get()) body->frame = actualFrame;
}

void Stand_P2_Controller::PlayMachineAnim() {
    if (Animator* machine = animator_machine.Get()) machine->Play(kMachineClip);
}

void Stand_P2_Controller::MoveProdWithHook2() {
    const Ref<GameObject> body = Body();
    // The place is taken in world units, one below the hook: a hook at height 3 holds the body at
    // 2. Without a hook the body stays where it is.
    if (const GameObject* carrier = hook.Get())
        AttachAt(body.Get(), hook, carrier->transform().Position() + Vec3(0.0f, -1.0f, 0.0f));
}

void Stand_P2_Controller::MovePartWithPlatform() {
    // A zero offset puts the frame exactly on the spawn point, which then carries it.
    AttachLocal(actualFrame.Get(), instantiateFrame_pos, Vec3(0.0f));
}

// The offset depends on the car model, as the frame sits differently in each.
void Stand_P2_Controller::SetPartParent() { AttachLocal(actualFrame.Get(), Body(), Model().frame); }

}  // namespace tw
