/*
 * Moves an object along a path, or spins, swings or slides it, as its spec says. Start records the
 * resting rotation and the path's length, and Update needs both. Each pose is worked out afresh
 * from the scene time plus the phase, not added to the last one, so no error builds up over
 * frames.
 */
#include "PreviewMotion.h"

#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tw {

PreviewMotion::PreviewMotion(MotionSpec spec) : spec_(std::move(spec)) {}

void PreviewMotion::Start() {
    restRotation_ = transform().localRotation;
    const std::size_t n = spec_.points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) pathLength_ += glm::distance(spec_.points[i], spec_.points[i + 1]);
    if (spec_.loop && n > 1) pathLength_ += glm::distance(spec_.points[n - 1], spec_.points[0]);
}

void PreviewMotion::Update() {
    const float t = static_cast<float>(scene().time().time) + spec_.phase;
    const float wave = std::sin(t * spec_.speed * 2.0f * std::numbers::pi_v<float>);
    switch (spec_.kind) {
        case MotionSpec::Kind::Path: FollowPath(t); break;
        case MotionSpec::Kind::Spin:
            transform().localRotation = restRotation_ * glm::angleAxis(glm::radians(t * spec_.speed), spec_.axis);
            break;
        case MotionSpec::Kind::Swing:
            transform().localRotation = restRotation_ * glm::angleAxis(glm::radians(wave * spec_.amplitude), spec_.axis);
            break;
        case MotionSpec::Kind::Slide:
            // The wave runs from -1 to 1 and is mapped to 0 to 1, so at time 0 the object is
            // halfway. Slide needs two points.
            transform().localPosition = glm::mix(spec_.points[0], spec_.points[1], wave * 0.5f + 0.5f);
            break;
    }
}

void PreviewMotion::FollowPath(float t) {
    // This also stops an empty point list before n - 1 and the remainder by n are reached.
    if (pathLength_ <= 0.0f) return;
    const float along = std::fmod(t * spec_.speed, pathLength_);
    const std::size_t n = spec_.points.size();
    float walked = 0.0f;
    for (std::size_t i = 0; i < (spec_.loop ? n : n - 1); ++i) {
        const Vec3 from = spec_.points[i];
        const Vec3 to = spec_.points[(i + 1) % n];
        const float leg = glm::distance(from, to);
        // With legs of 3 and 4 and along at 5, the first leg is passed and the object stands (5 -
        // 3) / 4, or halfway, along the second.
        if (along > walked + leg) {
            walked += leg;
            continue;
        }
        transform().SetPosition(glm::mix(from, to, leg > 0.0f ? (along - walked) / leg : 0.0f));
        if (leg > 0.0f) transform().LookAt(to, true);
        break;
    }
    for (const auto& [from, look] : spec_.looksAlong) {
        // The last entry reached wins, so the list must be in rising order.
        if (along / pathLength_ >= from) gameObject().look = look;
    }
}

}  // namespace tw
