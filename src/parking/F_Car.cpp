/*
 * Takes a car through its stay. SetTarget sends it to the entry and notes its place; RayRoutine
 * adjusts its speed to what is ahead until Park clears toBooth and sends it on to that place.
 * SpawnWorker brings out the workers, and OnTriggerEnter counts them back in until the last one
 * sets off ExitParking. Each leg is only a destination handed to the path manager on the same
 * object, and places and nodes come from the lot p_C.
 */
#include "parking/F_Car.h"

#include <algorithm>
#include <cstddef>

#include "factory/F_Transporter.h"
#include "factory/F_Worker.h"
#include "factory/FloorBoosts.h"
#include "parking/Parking_Controller.h"
#include "parking/PathManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Guard.h"
#include "platform/physics/Collider.h"
#include "platform/ui/RichText.h"
#include "state/DataBase.h"

namespace tw {

void F_Car::Awake() {
    dataBase = DataBase::Instance();
    f_Transporter = F_Transporter::Instance();
    pathManager = gameObject().GetComponent<PathManager>();
}

void F_Car::Start() {
    const Parking_Controller* lot = p_C.Get();
    if (lot == nullptr || lot->carsMaterials.empty()) return;
    // Drawn before the child is looked for, so material is set even for a car with no child to
    // tint.
    material = scene().random().Range(0, static_cast<int>(lot->carsMaterials.size()));
    if (transform().ChildCount() == 0) return;
    // A paint that does not parse tints the child with all zeros.
    transform().GetChild(0)->gameObject().tint =
        ParseHexColor(lot->carsMaterials[static_cast<std::size_t>(material)]).value_or(Vec4(0.0f));
}

void F_Car::SetTarget(int i) {
    Parking_Controller* lot = p_C.Get();
    if (lot == nullptr || OutOfRange(i < 0 || static_cast<std::size_t>(i) >= lot->places.size()))
        return;
    // The car goes to the entry first; target_parking waits until Park.
    target = lot->node_enter;
    target_parking = lot->places[static_cast<std::size_t>(i)];
    if (PathManager* path = pathManager.Get()) path->NavigateTo(lot->PositionOf(lot->node_enter));
}

void F_Car::Park() {
    PathManager* path = pathManager.Get();
    const Parking_Controller* lot = p_C.Get();
    if (path == nullptr || lot == nullptr) return;
    // Ends the loop in RayRoutine, which checks it every 0.2 s and then resets the speed.
    path->toBooth = false;
    path->enter = true;
    path->NavigateTo(lot->PositionOf(target_parking));
}

void F_Car::StartMoveAnimation() {
    if (Animator* a = animator.Get()) a->Play("car_move");
}

void F_Car::StopMoveAnimation() {
    if (Animator* a = animator.Get()) a->Play("Idle");
}

// During the tutorial's first steps every car brings exactly one worker.
int F_Car::DrawWorkerCount() {
    const int step = TutorialStartStep();
    if (step == 0 || step == 1) {
        // Drawing also moves the tutorial on, so it must happen once per car.
        IncrementTutorialStepStart();
        return 1;
    }
    const float chance = dataBase ? dataBase->multiple_workers_in_car : 0.0f;
    return scene().random().Value() <= chance ? 2 : 1;
}

void F_Car::SpawnWorker() {
    const int count = DrawWorkerCount();
    F_Transporter* transporter = f_Transporter ? f_Transporter.Get() : F_Transporter::Instance();
    Parking_Controller* lot = p_C.Get();
    // Rows from kSurfaceRows on let their workers out at the transporter's parking_ground_exit
    // instead of at the car.
    if (transporter != nullptr && parkingCoord_x < Parking_Controller::kSurfaceRows) {
        const Vec3 at =
            worker_spawner ? worker_spawner->transform().Position() : transform().Position();
        StartRoutine(transporter->SpawnWorkers(at, Ref<F_Car>(this), count, false));
    } else if (transporter != nullptr) {
        const Vec3 at =
            lot != nullptr ? lot->PositionOf(transporter->parking_ground_exit) : Vec3(0.0f);
        transporter->StartSpawnGround(at, Ref<F_Car>(this), count, false);
    }
    if (lot == nullptr) return;
    lot->carsParked += 1;
    const int place = Parking_Controller::PlaceIndex(parkingCoord_x, parkingCoord_y);
    // The count is kept per place, not per car; an index outside the array is left out.
    if (place >= 0 && static_cast<std::size_t>(place) < lot->nrOfWorkersinCar.size()) {
        lot->nrOfWorkersinCar[static_cast<std::size_t>(place)] = count;
    }
}

// The turn keeps only the y part of the rotation as degrees: a car facing
// 180° ends at -1°, one facing 0° at 0°; it then steers onto its route.
void F_Car::ExitParking() {
    const Quat q = transform().Rotation();
    transform().SetRotation(EulerDegrees(Vec3(0.0f, -q.y, 0.0f)));
    Parking_Controller* lot = p_C.Get();
    PathManager* path = pathManager.Get();
    if (lot == nullptr || path == nullptr) return;
    target = lot->node_exit;
    path->NavigateTo(lot->PositionOf(lot->node_exit));
    lot->FreePlace(parkingCoord_x, parkingCoord_y);
    path->ResetSpeed();
}

Routine F_Car::RayRoutine() {
    co_await Wait(kRayDelay);
    while (pathManager && pathManager->toBooth) {
        Raycaster();
        co_await Wait(kRayInterval);
    }
    if (PathManager* path = pathManager.Get()) path->ResetSpeed();
}

void F_Car::Raycaster() {
    const Transform& origin = raycast_point ? raycast_point->transform() : transform();
    const Ray ray{origin.Position(), transform().Forward()};
    const bool struck = scene().physics().Raycast(ray, kRayLength, raycasMask, hit);
    ReactToRay(struck && hit.collider != nullptr ? &hit.collider->gameObject() : nullptr);
}

void F_Car::ReactToRay(const GameObject* struck) {
    PathManager* path = pathManager.Get();
    if (path == nullptr) return;
    if (struck == nullptr) {
        // A clear way wins the speed back in the same steps, capped at the initial speed.
        path->speed_move = std::min(path->speed_move + kRaySpeedStep, path->InitialSpeed());
    } else if (struck->CompareTag(kTag)) {
        // From 5.0 the car slows to 3.2, 1.4 and then 0 in successive rays, never below; something
        // struck that is not a car leaves the speed as it is.
        path->speed_move =
            path->speed_move > kRaySpeedStep ? path->speed_move - kRaySpeedStep : 0.0f;
    }
}

void F_Car::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("worker")) return;
    F_Worker* worker = other.gameObject().GetComponent<F_Worker>();
    if (worker == nullptr || worker->currentState != CurrentState::departured ||
        worker->bonusWorker)
        return;
    // A worker of another car may touch this one; only its own car takes it back.
    if (worker->car.Get() != this) return;
    // Counted once, even if a second contact of this worker comes in this frame.
    worker->car = nullptr;
    // Tested before the count goes down, so 1 means this is the last worker.
    if (workersInCar == 1) ExitParking();
    scene().Destroy(worker->gameObject());
    workersInCar -= 1;
}

}  // namespace tw
