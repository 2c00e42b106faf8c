#pragma once
// Plain geometry the nav tests check paths against, independent of the grid,
// and the cluttered floors they search.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/nav/NavGrid.h"

namespace tw::navtest {

// Cluttered 12 × 12 m floors, dense enough for dead ends and narrow gaps.
inline NavGrid Cluttered(std::uint64_t seed) {
    Random random(seed);
    NavSettings settings;
    settings.boundsMin = Vec2(-6.0f);
    settings.boundsMax = Vec2(6.0f);
    settings.agentRadius = random.Range(0.0f, 0.4f);
    std::vector<NavBox> boxes;
    for (int i = 0; i < 25; ++i) {
        boxes.push_back({Vec3(random.Range(-6.0f, 6.0f), 0, random.Range(-6.0f, 6.0f)),
                         Vec3(random.Range(0.1f, 1.2f), 1, random.Range(0.1f, 1.2f)),
                         random.Range(0, 3) == 0 ? random.Range(0.0f, 90.0f) : 0.0f});
    }
    NavGrid grid;
    grid.Build(settings, boxes, {});
    return grid;
}

inline float PathLength(const std::vector<Vec3>& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

// Distance on the ground from p to the box (0 inside).
inline float DistanceToBox(Vec3 p, const NavBox& box) {
    const float yaw = glm::radians(box.yawDegrees);
    const Vec2 d(p.x - box.centre.x, p.z - box.centre.z);
    // A Transform's yaw turns local x to (cos, -sin) and local z to (sin, cos).
    const Vec2 local(d.x * std::cos(yaw) - d.y * std::sin(yaw),
                     d.x * std::sin(yaw) + d.y * std::cos(yaw));
    const Vec2 outside =
        glm::max(glm::abs(local) - Vec2(box.halfExtents.x, box.halfExtents.z), 0.0f);
    return glm::length(outside);
}

// Points every `step` metres along the path, corners included.
inline std::vector<Vec3> Samples(const std::vector<Vec3>& path, float step = 0.02f) {
    std::vector<Vec3> out;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = glm::distance(path[i - 1], path[i]);
        const int n = std::max(1, int(std::ceil(length / step)));
        for (int k = 0; k < n; ++k)
            out.push_back(glm::mix(path[i - 1], path[i], float(k) / float(n)));
    }
    if (!path.empty()) out.push_back(path.back());
    return out;
}

inline float Clearance(const std::vector<Vec3>& path, const std::vector<NavBox>& boxes) {
    float nearest = 1e9f;
    for (const Vec3& p : Samples(path)) {
        for (const NavBox& box : boxes) nearest = std::min(nearest, DistanceToBox(p, box));
    }
    return nearest;
}

// Distance from p to the nearest segment of the path.
inline float DistanceToPath(Vec3 p, const std::vector<Vec3>& path) {
    float nearest = path.empty() ? 1e9f : glm::distance(p, path[0]);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 a = path[i - 1], ab = path[i] - a;
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        nearest = std::min(nearest, glm::distance(p, a + t * ab));
    }
    return nearest;
}

}  // namespace tw::navtest
