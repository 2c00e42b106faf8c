#pragma once
// Drives a car along the road graph. A route is a stack of points, next on
// top: the car's own position, then the nodes of the best route found, the
// start node left out. The search is the road's own (not the walking
// surface's): an open list sorted by unique keys (route length plus straight
// distance to the goal), where a neighbour whose key collides with a queued
// one is not queued, and a node's distance is never lowered once queued.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class DataBase;
class F_Car;
class Waypoint;

class PathManager : public Component {
public:
    static constexpr float kReachDistance = 0.1f;
    static constexpr float kSlowDownStep = 0.2f;
    static constexpr float kSlowDownInterval = 0.1f;
    static constexpr float kSlowestSpeed = 1.0f;

    Ref<DataBase> dataBase;
    Ref<F_Car> f_Car;
    float speed_move = 0.0f;
    float speed_rotate = 0.3f;      // degrees per second
    std::vector<Vec3> currentPath;  // back() is the top of the stack
    Ref<Waypoint> currentNode;
    Vec3 previousNode{0.0f};
    Vec3 nextNode{0.0f};
    bool slowDownStarted = false;
    bool enter = false;
    bool toBooth = true;
    Vec3 startPoint{0.0f};
    Vec3 endPoint{0.0f};
    float moveHorizontalX = 0.0f;
    float moveHorizontalZ = 0.0f;
    float moveVertical = 0.0f;

    void NavigateTo(Vec3 destination);
    void ParkInPlace();
    void ParkInPlaceAndDestroy();
    // The waypoint nearest to `point`; the first found on equal distances.
    Waypoint* FindClosestWaypoint(Vec3 point) const;
    // DataBase.carSpeed_init (0 without a database).
    float InitialSpeed() const;
    void ResetSpeed() { speed_move = InitialSpeed(); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Fills currentPath with the route from start to goal; false if unreachable.
    bool SearchRoute(Waypoint& start, Waypoint& goal);
    void OnPointReached();
    void StartSlowDownOnApproach();
    void TurnTowardsTop(float deltaTime);
    void ArriveAtPlace();
    Routine SlowDown();
};

}  // namespace tw
