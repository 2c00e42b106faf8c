#pragma once
// The seat stand (producer 4): front seats always, back seats when the car
// model has a back row. The front seats ride the right platform and arm.
#include "factory/PairedPartStand.h"

namespace tw {

class Stand_P4_Controller : public PairedPartStand {
public:
    static constexpr const char* kLook = "car_part_seats";

    Ref<GameObject> instantiateSeat_f_pos, instantiateSeat_b_pos;
    Ref<GameObject> actual_seats_front, actual_seats_back;

    void SpawnSeats_F();
    void SpawnSeats_B();

protected:
    HookHold HookHoldFor() const override { return {Vec3(-0.00089f, 0.00472f, 0.0f), true}; }
    Side Front() override;
    Side Back() override;
    bool HasBack() const override;
    Vec3 SeatedTurn() const override { return Vec3(0.0f, 90.0f, 0.0f); }
    void SpawnFront() override { SpawnSeats_F(); }
    void SpawnBack() override { SpawnSeats_B(); }
};

}  // namespace tw
