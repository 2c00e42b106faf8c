/*
 * Car contacts and a polling routine work together through actual_timer and barierOpened. A car
 * entering or leaving the volume refills the timer, and the routine begun in Start counts it down
 * and closes the barrier. The lot's counts change on entry alone, so a car is counted once.
 */
#include "parking/Parking_Barier_Out.h"

#include "parking/F_Car.h"
#include "parking/Parking_Controller.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AudioSource.h"
#include "platform/physics/Collider.h"

namespace tw {

void Parking_Barier_Out::Start() {
    if (!p_c) p_c = Parking_Controller::Instance();
    StartRoutine(CloseWhenIdle());
}

Routine Parking_Barier_Out::CloseWhenIdle() {
    while (true) {
        co_await Wait(kTick);
        // With the default 2.0 the timer reads 1.5, 1.0, 0.5 and 0 on successive ticks, so the
        // barrier closes on the fourth tick after the last refill.
        if (actual_timer > 0.0f) actual_timer -= kTick;
        if (actual_timer <= 0.0f && barierOpened) {
            barierOpened = false;
            invokedClose = true;
            if (Animator* a = animator.Get()) a->Play("barier_close");
        }
    }
}

void Parking_Barier_Out::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(F_Car::kTag)) return;
    if (Parking_Controller* lot = p_c.Get()) {
        lot->nrOfCars -= 1;
        lot->carsDeparted += 1;
        lot->UpdateFreeSpacesTxt();
    }
    actual_timer = barier_timer;
    if (!barierOpened) {
        barierOpened = true;
        invokedClose = false;
        if (Animator* a = animator.Get()) a->Play("barier_open");
    }
    if (scene().random().Range(0, 2) == 0) {
        if (AudioSource* sound = audioSource.Get()) sound->Play();
    }
}

void Parking_Barier_Out::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag(F_Car::kTag)) actual_timer = barier_timer;
}

}  // namespace tw
