#pragma once
// Walks its object over the scene's NavSurface.
//
// SetDestination plans at once from the object's position (a new destination
// mid-walk re-plans). Each Update moves speed × deltaTime along the path,
// carrying what is left after a corner into the next segment, so it neither
// cuts nor overshoots a corner or the destination, and it turns at once to
// face each segment. It moves from wherever the object is, so a transform
// moved by someone else simply continues from there. Arriving (the remaining
// distance reaches stoppingDistance) drops the path and makes velocity()
// exactly zero; so do isStopped and disabling, which keep the path.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tw {

class NavAgent : public Component {
public:
    float speed = 3.5f;  // metres per second
    float stoppingDistance = 0.0f;
    bool isStopped = false;
    bool updateRotation = true;

    // False when the destination cannot be reached: the agent then walks to
    // the reachable point nearest to it (see NavSurface::FindPath).
    bool SetDestination(Vec3 target);
    // The last target asked for; the object's position before any.
    Vec3 destination() const;
    // Moves there at once and drops the path.
    void Warp(Vec3 position);
    void ResetPath();
    bool HasPath() const { return next_ < path_.size(); }
    // Along the path to its end; 0 without a path.
    float RemainingDistance() const;
    Vec3 velocity() const { return velocity_; }
    // Corners of the current path, the start first (empty without a path).
    const std::vector<Vec3>& path() const { return path_; }

    void Update() override;
    void OnDisable() override { velocity_ = Vec3(0.0f); }

private:
    struct Step {
        Vec3 position;
        Vec3 toCorner;
        float length;  // of toCorner
        float left;    // to walk before stopping
        float budget;  // to walk this frame
    };
    Step Measure() const;
    void WalkPastCorners();
    void FaceTowards(Vec3 from, Vec3 to);

    std::vector<Vec3> path_;
    std::vector<float> tail_;  // tail_[i]: path length from corner i to the end
    std::size_t next_ = 0;     // corner walked towards
    Vec3 destination_{0.0f};
    bool hasDestination_ = false;
    Vec3 velocity_{0.0f};
};

}  // namespace tw
