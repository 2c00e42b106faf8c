/*
 * Turns a planned list of corners into movement, one frame at a time. SetDestination fills path_
 * and tail_ together and aims next_ at corner 1, because corner 0 is the start. Update then takes
 * a plain step inside the current segment or hands over to WalkPastCorners, which advances next_.
 * Having a path means next_ < path_.size(), so path_, tail_ and next_ must change together.
 */
#include "platform/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/nav/NavSurface.h"
#include "platform/scene/Scene.h"

namespace tw {

bool NavAgent::SetDestination(Vec3 target) {
    destination_ = target;
    hasDestination_ = true;
    WakeUpdates();
    const Vec3 from = transform().Position();
    const bool reached = scene().navSurface().FindPath(from, target, path_);
    tail_.assign(path_.size(), 0.0f);
    // Sums from the back, where the last entry stays 0: segments of 3 and 4 give tail_ = {7, 4,
    // 0}.
    for (std::size_t i = path_.size(); i-- > 1;) {
        tail_[i - 1] = tail_[i] + glm::distance(path_[i - 1], path_[i]);
    }
    // A path of one corner leaves next_ equal to its size, so HasPath is already false.
    next_ = path_.empty() ? 0 : 1;
    if (HasPath()) FaceTowards(from, path_[next_]);
    return reached;
}

Vec3 NavAgent::destination() const {
    return hasDestination_ ? destination_ : transform().Position();
}

void NavAgent::Warp(Vec3 position) {
    transform().SetPosition(position);
    ResetPath();
}

void NavAgent::ResetPath() {
    path_.clear();
    tail_.clear();
    next_ = 0;
    velocity_ = Vec3(0.0f);
}

float NavAgent::RemainingDistance() const {
    if (!HasPath()) return 0.0f;
    return glm::distance(transform().Position(), path_[next_]) + tail_[next_];
}

// Where this frame's step starts; the same numbers every time it is asked.
inline NavAgent::Step NavAgent::Measure() const {
    Step step;
    step.position = transform().Position();
    // The distance to the next corner serves both the arrival test and the first step.
    step.toCorner = path_[next_] - step.position;
    step.length = glm::length(step.toCorner);
    step.left = step.length + tail_[next_] - stoppingDistance;
    step.budget = std::max(0.0f, speed * scene().time().deltaTime);
    return step;
}

void NavAgent::Update() {
    if (!HasPath()) {
        velocity_ = Vec3(0.0f);
        SleepUpdates();  // until the next SetDestination
        return;
    }
    if (isStopped) {
        velocity_ = Vec3(0.0f);
        return;
    }
    const Step step = Measure();
    // A budget is never negative, so a zero length passes the second test and cannot reach the
    // divisions below.
    if (step.budget >= step.left || step.length <= step.budget) {
        WalkPastCorners();  // measures again: the common step keeps nothing for it
        return;
    }
    velocity_ = step.toCorner * (speed / step.length);
    transform().SetPosition(step.position + step.toCorner * (step.budget / step.length));
}

// Reaching a corner or the end this frame.
void NavAgent::WalkPastCorners() {
    Step step = Measure();
    const bool arriving = step.budget >= step.left;
    // Capping by what is left ends the walk stoppingDistance short: 2 m of path, a
    // stoppingDistance of 0.5 and a budget of 3 move it 1.5 m.
    float budget = std::min(step.budget, std::max(step.left, 0.0f));
    velocity_ = Vec3(0.0f);
    while (step.length <= budget) {
        const Vec3 corner = path_[next_];
        step.position = corner;
        budget -= step.length;
        if (++next_ == path_.size()) break;
        FaceTowards(corner, path_[next_]);
        step.toCorner = path_[next_] - step.position;
        step.length = glm::length(step.toCorner);
    }
    if (next_ < path_.size()) {
        step.position += step.toCorner * (budget / step.length);
        velocity_ = step.toCorner * (speed / step.length);
    }
    // Lands exactly on the last corner, whatever rounding the subtractions left in budget.
    if (arriving && stoppingDistance <= 0.0f) step.position = path_.back();
    transform().SetPosition(step.position);
    if (arriving) ResetPath();
}

void NavAgent::FaceTowards(Vec3 from, Vec3 to) {
    const Vec3 d = to - from;
    // Without a horizontal part there is no heading, so the old rotation stays.
    if (!updateRotation || d.x * d.x + d.z * d.z < 1e-12f) return;
    transform().SetRotation(glm::angleAxis(std::atan2(d.x, d.z), Vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace tw
