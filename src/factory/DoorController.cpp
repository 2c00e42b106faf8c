/*
 * Runs a pair of doors from one trigger: OnTriggerEnter refills a countdown, the OpenDoors routine
 * counts it down and then flips the direction, and Update slides both doors that way.
 */
#include "factory/DoorController.h"

#include "factory/Motion.h"
#include "platform/physics/Collider.h"

namespace tw {

namespace {

void Slide(const Ref<GameObject>& door, Vec3 target, float step) {
    if (GameObject* d = door.Get()) {
        // Moving from the current position lets half-closed doors turn round without a jump.
        d->transform().SetLocalPosition(MoveTowards(d->transform().localPosition(), target, step));
    }
}

}  // namespace

void DoorController::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("worker")) return;
    // Entering during a countdown only refills it: entries at 0 s and 1.5 s start the closing at 3
    // s.
    openTime = 2;
    if (!openingActive) StartRoutine(OpenDoors());
}

Routine DoorController::OpenDoors() {
    openingActive = true;
    doorOpenClose = 1;
    while (true) {
        co_await Wait(1.0f);
        openTime -= 1;
        if (openTime <= 0) break;
    }
    openingActive = false;
    doorOpenClose = -1;
}

void DoorController::Update() {
    if (doorOpenClose == 0) return;
    const float step = speed * scene().time().deltaTime;
    const bool opening = doorOpenClose == 1;
    Slide(door_left, opening ? d_left_endPos : d_left_startPos, step);
    Slide(door_right, opening ? d_right_endPos : d_right_startPos, step);
}

}  // namespace tw
