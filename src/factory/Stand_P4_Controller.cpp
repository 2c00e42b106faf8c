/*
 * Supplies the seats to the paired stand: which models to spawn and which platform, arm and seat
 * each row uses. The base runs the steps.
 */
#include "factory/Stand_P4_Controller.h"

#include "factory/CarModels.h"
#include "state/PrestigeController.h"

namespace tw {
namespace {

// Used at the spawn only; once in the body the seats take SeatedTurn() instead.
const Vec3 kSpawnTurn(0.0f, -90.0f, 0.0f);

}  // namespace

bool Stand_P4_Controller::HasBack() const { return CarModels::HasBackSeats(carModel()); }

PairedPartStand::Side Stand_P4_Controller::Front() {
    // The part is returned by reference, so the base moves whatever SpawnSeats_F last stored; the
    // zero offset puts it at the arm's origin.
    return {actual_seats_front, platform_r, robotArm_r, Vec3(0.0f), Model().seats_front};
}

PairedPartStand::Side Stand_P4_Controller::Back() {
    return {actual_seats_back, platform_l, robotArm_l, Vec3(0.0f), Model().seats_back};
}

void Stand_P4_Controller::SpawnSeats_F() {
    actual_seats_front = SpawnPart(PartLook(&PrestigeController::models_seats_front, kLook),
                                   instantiateSeat_f_pos, kSpawnTurn);
}

void Stand_P4_Controller::SpawnSeats_B() {
    actual_seats_back = SpawnPart(PartLook(&PrestigeController::models_seats_back, kLook),
                                  instantiateSeat_b_pos, kSpawnTurn);
}

}  // namespace tw
