/*
 * Serves one car at a time at the entry barrier. Contact with a car starts Serve, which waits out
 * the entry time, or skips it on a lucky draw, shows the progress, sends the car on with Park and
 * opens the barrier. A car leaving the trigger closes it and clears processing, which lets the
 * next one be served.
 */
#include "parking/Parking_Barier_In.h"

#include <cmath>

#include "factory/FloorBoosts.h"
#include "parking/F_Car.h"
#include "parking/Parking_Controller.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiImage.h"

namespace tw {

namespace {

// Time counted down in ticks of 0.1 s ends within float noise of zero.
constexpr float kTimeLeftEpsilon = 1e-4f;

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

F_Car* CarOf(Collider& other) {
    if (!other.gameObject().CompareTag(F_Car::kTag)) return nullptr;
    return other.gameObject().GetComponent<F_Car>();
}

}  // namespace

// The chance in percent, cleared of float noise: 0.05f x 3 x 100 is a hair
// above 15 and would let the draw 15 through too.
bool Parking_Barier_In::IsExpressEntry(float profitStep, int expressLvl, int draw) {
    const double percent = static_cast<double>(profitStep) * expressLvl * 100.0;
    // Draws run from 0 to 99, so 15 percent admits 0 to 14, and level 0 admits none.
    return std::round(percent * 1000.0) / 1000.0 > draw;
}

void Parking_Barier_In::Start() {
    if (!p_c) p_c = Parking_Controller::Instance();
    Show(progress_circle, false);
    Show(icon_express, false);
}

void Parking_Barier_In::OnTriggerStay(Collider& other) {
    F_Car* car = CarOf(other);
    // Called again while the car stands there; comparing with current_car keeps a car from being
    // served twice in a row.
    if (car == nullptr || barierOpened || processing || current_car == car) return;
    current_car = car;
    StartRoutine(Serve(Ref<F_Car>(car)));
}

Routine Parking_Barier_In::Serve(Ref<F_Car> car) {
    processing = true;
    const int draw = scene().random().Range(0, 100);
    if (IsExpressEntry(ParkingExpressProfitStep(), ParkingExpressLvl(), draw)) {
        entry_time_actual = 0.0f;
        StartRoutine(ShowExpressIcon());
    } else {
        entry_time_actual = entry_time;
        if (entry_time <= 0.0f) StartRoutine(ShowExpressIcon());
    }
    SetFill(0.0f);
    Show(progress_circle, true);
    while (entry_time_actual > kTimeLeftEpsilon) {
        // No division by zero: the loop is entered only with time left, which starts as
        // entry_time. With 2 s in all and 1.5 left the fill is 0.25.
        SetFill(1.0f - entry_time_actual / entry_time);
        entry_time_actual -= kTick;
        co_await Wait(kTick);
    }
    // Even an express car waits this one tick.
    co_await Wait(kTick);
    Show(progress_circle, false);
    // The car may be gone by now; the barrier opens all the same.
    if (F_Car* served = car.Get()) served->Park();
    if (!barierOpened) Open();
    entry_time_actual = 0.0f;
}

Routine Parking_Barier_In::ShowExpressIcon() {
    Show(icon_express, true);
    co_await Wait(kExpressIconTime);
    Show(icon_express, false);
}

void Parking_Barier_In::Open() {
    barierOpened = true;
    invokedClose = false;
    if (Animator* a = animator.Get()) a->Play("barier_open");
    if (Parking_Controller* lot = p_c.Get()) {
        lot->nrOfCars += 1;
        lot->carsArrived += 1;
    }
}

void Parking_Barier_In::OnTriggerExit(Collider& other) {
    if (CarOf(other) == nullptr || !barierOpened) return;
    barierOpened = false;
    invokedClose = true;
    processing = false;
    if (Animator* a = animator.Get()) a->Play("barier_close");
}

void Parking_Barier_In::SetFill(float fill) {
    progressFill = fill;
    if (UiImage* image = progress_circle_fill.Get()) image->fillAmount = fill;
    if (GameObject* ring = progress_circle.Get()) ring->lookFill = fill;
}

}  // namespace tw
