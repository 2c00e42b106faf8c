/*
 * Turns a local shape and a pose into a world-space sphere or oriented box, and answers overlap
 * and ray questions about it. From does the work that depends on rotation and scale, so a shape
 * that only changes position can keep its axes and extents. Box tests bring the other shape or the
 * ray into the box's own frame with the transposed axes, which undo the rotation as long as the
 * pose holds a unit quaternion.
 */
#include "platform/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace tw {

namespace {

using Kind = LocalShape::Kind;

float MaxComponent(Vec3 v) { return std::max({v.x, v.y, v.z}); }

bool SphereSphere(const WorldShape& a, const WorldShape& b) {
    const Vec3 d = a.center - b.center;
    const float r = a.radius + b.radius;
    return glm::dot(d, d) <= r * r;
}

// Separating-axis test of two oriented boxes: the 3 + 3 face axes and the 9
// edge cross products. The small epsilon keeps near-parallel edges from
// producing a false separation out of rounding noise.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    constexpr float kEpsilon = 1e-6f;
    const glm::mat3 r = glm::transpose(a.axes) * b.axes;  // b's axes in a's frame
    glm::mat3 absR;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) absR[j][i] = std::abs(r[j][i]) + kEpsilon;
    }
    const Vec3 t = glm::transpose(a.axes) * (b.center - a.center);
    const Vec3& ea = a.halfExtents;
    const Vec3& eb = b.halfExtents;
    // r[j][i] is the dot of a's axis i with b's axis j.
    for (int i = 0; i < 3; ++i) {
        // Half the length of b's shadow on a's axis i. A box with half extents of 1 turned 45
        // degrees about y reaches about 1.414 along a's x; with ea.x = 1 and centres 2.5 apart on
        // x, 2.5 > 2.414 proves a gap.
        const float rb = eb.x * absR[0][i] + eb.y * absR[1][i] + eb.z * absR[2][i];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea.x * absR[j][0] + ea.y * absR[j][1] + ea.z * absR[j][2];
        const float tj = t.x * r[j][0] + t.y * r[j][1] + t.z * r[j][2];
        if (std::abs(tj) > ra + eb[j]) return false;
    }
    // Axes of the form (a's axis i) x (b's axis j). Each is perpendicular to both its edges, so
    // those two extents drop out and only the other two of each box count. The axes are not
    // normalised: both sides of the comparison scale by the same length.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[j][i2] + ea[i2] * absR[j][i1];
            const float rb = eb[j1] * absR[j2][i] + eb[j2] * absR[j1][i];
            const float tl = t[i2] * r[j][i1] - t[i1] * r[j][i2];
            if (std::abs(tl) > ra + rb) return false;
        }
    }
    return true;
}

bool BoxSphere(const WorldShape& box, Vec3 center, float radius) {
    const Vec3 local = glm::transpose(box.axes) * (center - box.center);
    // The clamp gives the box point nearest the centre; a centre inside the box gives d = 0 and so
    // overlaps.
    const Vec3 d = local - glm::clamp(local, -box.halfExtents, box.halfExtents);
    return glm::dot(d, d) <= radius * radius;
}

// Solves t*t + 2*b*t + c = 0 for the nearer root, which needs a ray direction of unit length. From
// (0, 0, -5) along +z at a sphere of radius 1 around the origin, b = -5, c = 24, the discriminant
// is 1 and the distance 4.
bool RaySphere(const WorldShape& s, const Ray& ray, float& distance) {
    const Vec3 m = ray.origin - s.center;
    const float b = glm::dot(m, ray.direction);
    const float c = glm::dot(m, m) - s.radius * s.radius;
    if (c <= 0.0f || b > 0.0f) return false;  // starts inside, or points away
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    distance = -b - std::sqrt(discriminant);
    return true;
}

bool RayBox(const WorldShape& box, const Ray& ray, float& distance) {
    const glm::mat3 toLocal = glm::transpose(box.axes);
    float enter = 0.0f;
    float exit = 0.0f;
    if (!RaySlabs(toLocal * (ray.origin - box.center), toLocal * ray.direction, -box.halfExtents,
                  box.halfExtents, enter, exit)) {
        return false;
    }
    // Rotation keeps lengths, so `enter` is also the distance in world space.
    if (enter < 0.0f) return false;  // starts inside, or lies behind
    distance = enter;
    return true;
}

// The next float above a finite x, without a library call. memcpy, not std::bit_cast: the
// browser build's standard library has no bit_cast.
float Above(float x) {
    if (x == 0.0f) return std::numeric_limits<float>::denorm_min();
    std::uint32_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    // Float bit patterns grow with magnitude, so going up means adding one for positive values and
    // subtracting one for negative ones.
    bits = x > 0.0f ? bits + 1 : bits - 1;
    float above = 0.0f;
    std::memcpy(&above, &bits, sizeof above);
    return above;
}

}  // namespace

WorldShape WorldShape::From(const LocalShape& local, const Pose& pose) {
    WorldShape w;
    w.kind = local.kind;
    w.offCentre = local.center != Vec3(0.0f);
    // Uses the signed scale, so a mirrored object carries its centre to the other side; sizes
    // below use the absolute scale.
    if (w.offCentre) w.offset = pose.rotation * (pose.scale * local.center);
    const Vec3 scale = glm::abs(pose.scale);
    Vec3& extent = w.extent;
    if (local.kind == Kind::Sphere) {
        w.radius = local.radius * MaxComponent(scale);
        extent = Vec3(w.radius);
    } else {
        w.axes = glm::mat3_cast(pose.rotation);
        w.halfExtents = local.halfExtents * scale;
        const glm::mat3 a = w.axes;
        for (int i = 0; i < 3; ++i) {
            // Half size of the axis-aligned box around the turned one: half extents (2, 1, 1)
            // turned 90 degrees about y give about (1, 1, 2).
            extent[i] = std::abs(a[0][i]) * w.halfExtents.x + std::abs(a[1][i]) * w.halfExtents.y +
                        std::abs(a[2][i]) * w.halfExtents.z;
        }
    }
    // Comes last because the bounds are worked out from the offset and extent set above.
    w.MoveTo(pose.position);
    return w;
}

// Per axis: MoveTo's bound grows with the position, rounding included, so
// an end checked with MoveTo's own arithmetic vouches for every position
// beyond it, inwards. The ends start from the exact answer and step inwards
// past rounding; an axis that does not settle in a few steps gives nothing.
Aabb WorldShape::SlideWindow(const Aabb& box) const {
    constexpr int kSteps = 4;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Inverted on purpose: no position lies inside it, so the caller gets no room to slide.
    const Aabb none{Vec3(kInf), Vec3(-kInf)};
    Aabb window;
    for (int i = 0; i < 3; ++i) {
        const float off = offCentre ? offset[i] : 0.0f;
        const auto centre = [&](float p) { return offCentre ? p + offset[i] : p; };
        const auto lowFits = [&](float p) { return box.min[i] <= centre(p) - extent[i]; };
        const auto highFits = [&](float p) { return centre(p) + extent[i] <= box.max[i]; };
        // With a box from 0 to 10, an extent of 1 and no offset, the window runs from 1 to 9.
        float low = box.min[i] - off + extent[i];
        float high = box.max[i] - off - extent[i];
        if (!std::isfinite(low) || !std::isfinite(high)) return none;
        for (int k = 0; k < kSteps && !lowFits(low); ++k) low = Above(low);
        // Negating twice turns the next float above into the next one below, so the high end also
        // moves inwards.
        for (int k = 0; k < kSteps && !highFits(high); ++k) high = -Above(-high);
        if (!lowFits(low) || !highFits(high)) return none;
        window.min[i] = low;
        window.max[i] = high;
    }
    return window;
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    // Cheap rejection before the exact tests.
    if (!bounds.Overlaps(other.bounds)) return false;
    if (kind == Kind::Sphere) {
        return other.kind == Kind::Sphere ? SphereSphere(*this, other)
                                          : BoxSphere(other, center, radius);
    }
    return other.kind == Kind::Sphere ? BoxSphere(*this, other.center, other.radius)
                                      : BoxBox(*this, other);
}

bool WorldShape::OverlapsSphere(Vec3 sphereCenter, float sphereRadius) const {
    if (kind == Kind::Box) return BoxSphere(*this, sphereCenter, sphereRadius);
    const Vec3 d = center - sphereCenter;
    const float r = radius + sphereRadius;
    return glm::dot(d, d) <= r * r;
}

bool WorldShape::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    float d = 0.0f;
    const bool hit = kind == Kind::Sphere ? RaySphere(*this, ray, d) : RayBox(*this, ray, d);
    // `distance` is written only on a hit; one exactly at maxDistance counts.
    if (!hit || d > maxDistance) return false;
    distance = d;
    return true;
}

// Intersects the stretches of the ray lying between each pair of planes. From (-3, 0, 0) along +x
// through a box of -1 to 1, enter is 2 and exit 4. Both can be negative when the box lies behind,
// so callers check the sign; after a false return they may hold partial results.
bool RaySlabs(Vec3 origin, Vec3 direction, Vec3 min, Vec3 max, float& enter, float& exit) {
    enter = -std::numeric_limits<float>::infinity();
    exit = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // Nearly parallel to this pair of planes: dividing would give huge or undefined values, so
        // the origin alone decides.
        if (std::abs(direction[i]) < 1e-12f) {
            if (origin[i] < min[i] || origin[i] > max[i]) return false;
            continue;
        }
        const float inverse = 1.0f / direction[i];
        float t0 = (min[i] - origin[i]) * inverse;
        float t1 = (max[i] - origin[i]) * inverse;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    return true;
}

}  // namespace tw
