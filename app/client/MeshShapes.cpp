/*
 * Builds triangle lists for the unit shapes and the bevelled box. Everything ends in AddTriangle,
 * which drops empty triangles and fixes the winding against a centre point, so a builder only
 * lists corners and passes a point behind its faces. Box is RoundedBox without a bevel, while the
 * cylinder, cone, sphere and wheel are profiles spun by Lathe. The flat shapes pass a point below
 * them, which makes them face up.
 */
#include "MeshShapes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tw {

namespace {

// Shapes are convex around `centre`, so each triangle is turned to face away
// from it; builders then need not care about winding.
void AddTriangle(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 centre = Vec3(0.0f)) {
    const Vec3 normal = glm::cross(b - a, c - a);
    // The squared length is near zero when corners coincide or line up, as at a cone's tip or a
    // sphere's poles; such a triangle has no direction to face.
    if (glm::dot(normal, normal) < 1e-12f) return;
    // A negative dot means the normal points back towards the centre; swapping two corners
    // reverses it.
    if (glm::dot(normal, (a + b + c) / 3.0f - centre) < 0.0f) std::swap(b, c);
    mesh.positions.push_back(a);
    mesh.positions.push_back(b);
    mesh.positions.push_back(c);
}

void AddQuad(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 centre = Vec3(0.0f)) {
    AddTriangle(mesh, a, b, c, centre);
    AddTriangle(mesh, a, c, d, centre);
}

// a, b and c must be 0, 1 and 2 in some order, or a coordinate is left at zero.
Vec3 Axes(int a, float va, int b, float vb, int c, float vc) {
    Vec3 p(0.0f);
    p[a] = va;
    p[b] = vb;
    p[c] = vc;
    return p;
}

}  // namespace

MeshData MeshShapes::Box() { return RoundedBox(Vec3(1.0f), 0.0f); }

MeshData MeshShapes::RoundedBox(Vec3 size, float bevel) {
    MeshData mesh;
    const Vec3 h = size * 0.5f;
    // For size (2, 1, 1) and bevel 0.1, h is (1, 0.5, 0.5) and in is (0.9, 0.4, 0.4): the x face
    // sits at 1 and reaches 0.4 either side. The bevel must not exceed half the shortest side, or
    // in turns negative and the faces fold over.
    const Vec3 in = h - Vec3(bevel);
    const std::array<float, 2> signs{-1.0f, 1.0f};
    for (int a = 0; a < 3; ++a) {
        const int u = (a + 1) % 3;
        const int v = (a + 2) % 3;
        for (float s : signs) {
            AddQuad(mesh, Axes(a, s * h[a], u, -in[u], v, -in[v]),
                    Axes(a, s * h[a], u, in[u], v, -in[v]), Axes(a, s * h[a], u, in[u], v, in[v]),
                    Axes(a, s * h[a], u, -in[u], v, in[v]));
            if (bevel <= 0.0f) continue;
            // The chamfer between face a and face u, running along v.
            for (float t : signs) {
                // Pairing a only with the next axis u reaches each of the 12 edges once: 3 axes, 2
                // signs of s, 2 of t.
                AddQuad(mesh, Axes(a, s * h[a], u, t * in[u], v, -in[v]),
                        Axes(a, s * in[a], u, t * h[u], v, -in[v]),
                        Axes(a, s * in[a], u, t * h[u], v, in[v]),
                        Axes(a, s * h[a], u, t * in[u], v, in[v]));
            }
        }
    }
    if (bevel > 0.0f) {
        for (float sx : signs) {
            for (float sy : signs) {
                for (float sz : signs) {
                    AddTriangle(mesh, Vec3(sx * h.x, sy * in.y, sz * in.z),
                                Vec3(sx * in.x, sy * h.y, sz * in.z),
                                Vec3(sx * in.x, sy * in.y, sz * h.z));
                }
            }
        }
    }
    return mesh;
}

MeshData MeshShapes::Lathe(const std::vector<Ring2>& profile, int segments) {
    MeshData mesh;
    // The profile needs at least one point. Halfway up the axis is inside a convex profile, which
    // the facing test relies on.
    const float midY = (profile.front().y + profile.back().y) * 0.5f;
    const Vec3 centre(0.0f, midY, 0.0f);
    auto at = [&](const Ring2& r, int i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                            static_cast<float>(segments);
        return Vec3(std::cos(angle) * r.radius, r.y, std::sin(angle) * r.radius);
    };
    for (int i = 0; i < segments; ++i) {
        for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
            AddQuad(mesh, at(profile[k], i), at(profile[k], i + 1), at(profile[k + 1], i + 1),
                    at(profile[k + 1], i), centre);
        }
        const Ring2& bottom = profile.front();
        const Ring2& top = profile.back();
        // An end of radius 0 is already closed by the side triangles, so it gets no cap.
        if (bottom.radius > 0.0f) {
            AddTriangle(mesh, Vec3(0, bottom.y, 0), at(bottom, i), at(bottom, i + 1), centre);
        }
        if (top.radius > 0.0f) {
            AddTriangle(mesh, Vec3(0, top.y, 0), at(top, i), at(top, i + 1), centre);
        }
    }
    return mesh;
}

MeshData MeshShapes::Cylinder(int segments) { return Lathe({{0.5f, -0.5f}, {0.5f, 0.5f}}, segments); }

MeshData MeshShapes::Cone(int segments) { return Lathe({{0.5f, -0.5f}, {0.0f, 0.5f}}, segments); }

MeshData MeshShapes::Sphere(int subdivisions) {
    std::vector<Ring2> profile;
    // One subdivision gives 4 steps of 45 degrees from the bottom pole to the top, and 8 segments
    // around.
    const int rings = 2 + subdivisions * 2;
    for (int k = 0; k <= rings; ++k) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(rings);
        profile.push_back({0.5f * std::sin(angle), -0.5f * std::cos(angle)});
    }
    return Lathe(profile, rings * 2);
}

MeshData MeshShapes::Wheel(int segments) {
    // The turn below sends (x, y, z) to (y, -x, z), a rotation and not a mirror, so the winding
    // set by Lathe still faces outwards.
    MeshData tyre = Lathe({{0.40f, -0.5f}, {0.5f, -0.34f}, {0.5f, 0.34f}, {0.40f, 0.5f}}, segments);
    // Lay the axle along x.
    for (Vec3& p : tyre.positions) p = Vec3(p.y, -p.x, p.z);
    return tyre;
}

MeshData MeshShapes::Wedge() {
    MeshData mesh;
    // The origin lies on the slope itself, where the facing test would give zero; this point is
    // inside the ramp.
    const Vec3 centre(0.0f, -0.2f, -0.2f);
    const Vec3 a(-0.5f, -0.5f, -0.5f), b(0.5f, -0.5f, -0.5f), c(0.5f, -0.5f, 0.5f),
        d(-0.5f, -0.5f, 0.5f), e(-0.5f, 0.5f, -0.5f), f(0.5f, 0.5f, -0.5f);
    AddQuad(mesh, a, b, c, d, centre);  // bottom
    AddQuad(mesh, a, b, f, e, centre);  // back
    AddQuad(mesh, e, f, c, d, centre);  // slope
    AddTriangle(mesh, a, e, d, centre);
    AddTriangle(mesh, b, f, c, centre);
    return mesh;
}

MeshData MeshShapes::Quad() {
    MeshData mesh;
    const Vec3 below(0.0f, -1.0f, 0.0f);
    AddQuad(mesh, Vec3(-0.5f, 0, -0.5f), Vec3(0.5f, 0, -0.5f), Vec3(0.5f, 0, 0.5f),
            Vec3(-0.5f, 0, 0.5f), below);
    return mesh;
}

MeshData MeshShapes::Ring(int segments, float inner) {
    MeshData mesh;
    const Vec3 below(0.0f, -1.0f, 0.0f);
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vec3 o0(std::cos(a0) * 0.5f, 0, std::sin(a0) * 0.5f);
        const Vec3 o1(std::cos(a1) * 0.5f, 0, std::sin(a1) * 0.5f);
        // The ring is centred on the origin, so scaling the outer corners gives the inner ones:
        // 0.72 puts them at radius 0.36.
        AddQuad(mesh, o0, o1, o1 * inner, o0 * inner, below);
    }
    return mesh;
}

}  // namespace tw
