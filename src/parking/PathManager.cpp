/*
 * Drives a car over the waypoint graph. NavigateTo searches a route between the waypoints nearest
 * to the car and to the destination, and Update then follows it. currentPath is a stack with the
 * goal at the front and the next point at the back, so reached points are popped off the end. An
 * emptied path ends the trip, and for an entering car it first triggers parking. Searches write
 * previous and distance into the shared waypoints, but a finished route holds copied positions and
 * is not disturbed by another car's search.
 */
#include "parking/PathManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "factory/Motion.h"
#include "parking/F_Car.h"
#include "parking/Waypoint.h"
#include "platform/anim/Animator.h"
#include "state/DataBase.h"

namespace tw {

namespace {

using OpenList = std::vector<std::pair<float, Waypoint*>>;  // ascending, unique keys

Vec3 PositionOf(const Waypoint& node) { return node.transform().Position(); }

bool Contains(const std::vector<Waypoint*>& list, const Waypoint* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

bool Queued(const OpenList& open, const Waypoint* node) {
    return std::any_of(open.begin(), open.end(),
                       [node](const auto& entry) { return entry.second == node; });
}

// Queues the node under `key` unless that exact key is taken.
void Queue(OpenList& open, float key, Waypoint* node) {
    // Inserting at the lower bound keeps the list ascending, which lets the search take its next
    // node from the front.
    const auto at = std::lower_bound(open.begin(), open.end(), key,
                                     [](const auto& entry, float k) { return entry.first < k; });
    if (at != open.end() && at->first == key) return;
    open.insert(at, {key, node});
}

// The rotation facing `direction` (no roll).
Quat Facing(Vec3 direction) {
    // Forward is +z, so (1, 0, 0) gives a yaw of 90 degrees and no pitch. The pitch is negated
    // because a positive turn about x tips +z downward. A zero direction cannot be normalized;
    // TurnTowardsTop returns before that case.
    const Vec3 d = glm::normalize(direction);
    const float yaw = std::atan2(d.x, d.z);
    const float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f));
    return glm::angleAxis(yaw, Vec3(0, 1, 0)) * glm::angleAxis(pitch, Vec3(1, 0, 0));
}

// `from` turned toward `to` by at most maxDegrees.
Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, so abs picks the shorter way round. The
    // min keeps a rounding error from pushing acos out of its domain.
    const float cosHalf = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(cosHalf));
    if (angle <= maxDegrees) return to;
    // With 90 degrees to go and a limit of 9, this covers 9 / 90 = 0.1 of the way.
    return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace

void PathManager::Awake() {
    dataBase = DataBase::Instance();
    f_Car = gameObject().GetComponent<F_Car>();
    ResetSpeed();
}

void PathManager::Start() {
    if (!dataBase) dataBase = DataBase::Instance();
    if (!f_Car) f_Car = gameObject().GetComponent<F_Car>();
}

float PathManager::InitialSpeed() const {
    const DataBase* db = dataBase ? dataBase.Get() : DataBase::Instance();
    return db != nullptr ? db->carSpeed_init : 0.0f;
}

// Returns null when no tagged object carries a Waypoint. On equal distances the one found first
// stays.
Waypoint* PathManager::FindClosestWaypoint(Vec3 point) const {
    Waypoint* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (GameObject* object : scene().FindWithTag(Waypoint::kTag)) {
        Waypoint* node = object->GetComponent<Waypoint>();
        if (node == nullptr) continue;
        const float d = glm::distance(PositionOf(*node), point);
        if (d < best) {
            best = d;
            closest = node;
        }
    }
    return closest;
}

void PathManager::NavigateTo(Vec3 destination) {
    // Update goes to sleep on an empty path, so without this call a new route would not be
    // followed.
    WakeUpdates();
    currentPath.clear();
    Waypoint* start = FindClosestWaypoint(transform().Position());
    Waypoint* goal = FindClosestWaypoint(destination);
    // When both ends share the nearest waypoint the path stays empty: the car does not move and no
    // arrival is reported.
    if (start == nullptr || goal == nullptr || start == goal) return;
    // Goes on top of the stack, so it is the first point to be popped. The start waypoint is not
    // part of the route, and the car heads from where it stands to the waypoint after it.
    if (SearchRoute(*start, *goal)) currentPath.push_back(transform().Position());
    if (F_Car* car = f_Car.Get()) car->StartMoveAnimation();
}

// An A* search. It fills currentPath only when the goal is reached and otherwise returns false
// with the path untouched.
bool PathManager::SearchRoute(Waypoint& start, Waypoint& goal) {
    OpenList open;
    std::vector<Waypoint*> closed;
    start.previous = nullptr;
    start.distance = 0.0f;
    open.emplace_back(0.0f, &start);
    const Vec3 goalAt = PositionOf(goal);
    bool reached = false;
    while (!open.empty() && !reached) {
        Waypoint* current = open.front().second;
        currentNode = current;
        open.erase(open.begin());
        closed.push_back(current);
        reached = current == &goal;
        if (reached) break;
        for (const Ref<Waypoint>& ref : current->neighbors) {
            Waypoint* neighbor = ref.Get();
            // Closed and queued nodes are skipped, so a node in either list keeps the previous it
            // was queued with and the chain back cannot loop.
            if (neighbor == nullptr || Contains(closed, neighbor) || Queued(open, neighbor))
                continue;
            neighbor->previous = current;
            neighbor->distance =
                current->distance + glm::distance(PositionOf(*current), PositionOf(*neighbor));
            // The key is the distance driven plus the straight line left: a neighbor 4 away from a
            // node at distance 10, with 6 to the goal, is queued under 20.
            Queue(open, neighbor->distance + glm::distance(PositionOf(*neighbor), goalAt),
                  neighbor);
        }
    }
    if (!reached) return false;
    // Every node on the chain was queued once, so the chain ends at the start;
    // the bound only guards against a graph edited during the search.
    const Waypoint* node = &goal;
    for (std::size_t steps = 0; node != &start && node != nullptr && steps <= closed.size();
         ++steps) {
        // Pushed from the goal backwards, which leaves the first point to drive to at the back.
        currentPath.push_back(PositionOf(*node));
        node = node->previous.Get();
    }
    return true;
}

void PathManager::Update() {
    if (currentPath.empty()) {
        SleepUpdates();  // until the next NavigateTo
        return;
    }
    const float deltaTime = scene().time().deltaTime;
    const Vec3 position = transform().Position();
    const Vec3 top = currentPath.back();
    // A frame either moves the car or pops a reached point, not both.
    if (glm::distance(position, top) > kReachDistance) {
        transform().SetPosition(MoveTowards(position, top, speed_move * deltaTime));
    } else {
        previousNode = top;
        currentPath.pop_back();
        OnPointReached();
    }
    TurnTowardsTop(deltaTime);
}

// The sizes count the points still ahead, as the reached one is already popped. A booth-bound car
// asks for the slowdown with one point left, an entering car with two.
void PathManager::OnPointReached() {
    if (toBooth) {
        if (currentPath.size() == 1) StartSlowDownOnApproach();
        if (currentPath.empty()) ResetSpeed();
    }
    if (enter) {
        if (currentPath.size() == 2) {
            nextNode = currentPath.front();
            StartSlowDownOnApproach();
        }
        if (currentPath.empty()) ArriveAtPlace();
    }
}

void PathManager::ArriveAtPlace() {
    const F_Car* car = f_Car.Get();
    // Row 8 is the first ground row; cars from there on are removed at the ground entrance instead
    // of staying parked.
    if (car != nullptr && car->parkingCoord_x >= 8) {
        ParkInPlaceAndDestroy();
    } else {
        ParkInPlace();
    }
}

void PathManager::StartSlowDownOnApproach() {
    // A zero vector stands for a point not yet set. The flag prevents a second routine, which
    // would lower the speed twice as fast.
    if (previousNode != Vec3(0.0f) && nextNode != Vec3(0.0f) && !slowDownStarted)
        StartRoutine(SlowDown());
}

Routine PathManager::SlowDown() {
    slowDownStarted = true;
    // The test comes before the subtraction, so the final speed can lie below kSlowestSpeed by
    // less than one step.
    while (speed_move > kSlowestSpeed) {
        speed_move -= kSlowDownStep;
        co_await Wait(kSlowDownInterval);
    }
    slowDownStarted = false;
}

void PathManager::TurnTowardsTop(float deltaTime) {
    // On the frame that empties the path there is no next point, and the turn goes on toward the
    // last stored direction.
    if (!currentPath.empty()) {
        startPoint = transform().Position();
        endPoint = currentPath.back();
        moveHorizontalX = endPoint.x - startPoint.x;
        moveHorizontalZ = endPoint.z - startPoint.z;
        moveVertical = endPoint.y - startPoint.y;
    }
    const Vec3 direction(moveHorizontalX, moveVertical, moveHorizontalZ);
    if (direction == Vec3(0.0f)) return;
    const Quat facing = Facing(direction);
    const Quat now = transform().Rotation();
    if (std::abs(glm::dot(now, facing)) >= 1.0f) return;
    transform().SetRotation(RotateTowards(now, facing, speed_rotate * deltaTime));
}

void PathManager::ParkInPlace() {
    currentPath.clear();
    if (F_Car* car = f_Car.Get()) {
        car->StopMoveAnimation();
        car->SpawnWorker();
    }
    // Cleared so that the end of the later drive out is not taken for another arrival.
    enter = false;
    ResetSpeed();
}

void PathManager::ParkInPlaceAndDestroy() {
    // Runs first, because the workers are let out by the car component on the object destroyed
    // next.
    ParkInPlace();
    scene().Destroy(gameObject());
}

}  // namespace tw
