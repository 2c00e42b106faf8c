#pragma once
// A car that brings workers: it drives to the entry barrier, is let through
// to its place, lets its workers out and waits until the last one is back,
// then drives out. Until the barrier lets it through it keeps its distance to
// the car ahead with a short forward ray.
#include <cstdint>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Animator;
class Collider;
class DataBase;
class F_Transporter;
class Parking_Controller;
class PathManager;

class F_Car : public Component {
public:
    static constexpr const char* kTag = "car_worker";
    static constexpr float kRayLength = 1.0f;
    static constexpr float kRaySpeedStep = 1.8f;
    static constexpr float kRayDelay = 0.1f;
    static constexpr float kRayInterval = 0.2f;

    Ref<Parking_Controller> p_C;
    Ref<DataBase> dataBase;
    Ref<F_Transporter> f_Transporter;
    Ref<PathManager> pathManager;
    int parkingCoord_x = 0;          // row; -1 while the car holds no place
    int parkingCoord_y = 0;          // column
    Ref<GameObject> worker_spawner;  // where its workers appear and return to
    Ref<GameObject> target;
    Ref<GameObject> target_parking;
    Ref<GameObject> raycast_point;
    Ref<Animator> animator;
    RaycastHit hit;
    int workersInCar = 0;
    std::uint32_t raycasMask = 0;
    // Index of its paint in the parking lot's carsMaterials, for whoever draws it.
    int material = -1;

    void SetTarget(int i);
    void Park();
    void StartMoveAnimation();
    void StopMoveAnimation();
    void SpawnWorker();
    void ExitParking();
    // Distance keeping until the barrier lets the car through (the lot starts it).
    Routine RayRoutine();
    void Raycaster();
    // The speed change for what the ray struck (null: nothing).
    void ReactToRay(const GameObject* struck);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    int DrawWorkerCount();
};

}  // namespace tw
