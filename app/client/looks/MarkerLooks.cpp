// Markers that float over the floor and face the camera: progress rings, the
// express icon, the purchase marker, the workers' emoji and the tutorial's
// hand and arrow.
#include <cmath>
#include <string>

#include "LookBuilder.h"
#include "Palette.h"
#include "looks/Looks.h"

namespace tw {

using namespace palette;

namespace {

// Markers stand upright and lean back by the camera's tilt, so they face it.
constexpr float kLean = 48.0f;
constexpr int kRingSegments = 24;
constexpr float kRingRadius = 0.34f;

Vec3 Leaned(Vec3 p) {
    const float t = glm::radians(kLean);
    return Vec3(p.x, p.y * std::cos(t) - p.z * std::sin(t), p.y * std::sin(t) + p.z * std::cos(t));
}

// Segment i of the ring, clockwise from the top as the camera sees it.
void Segment(LookBuilder& b, int i, float depth, Vec4 colour) {
    const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(kRingSegments);
    const float a = glm::radians(degrees);
    const Vec3 at(kRingRadius * std::sin(a), kRingRadius * std::cos(a), depth);
    b.Box(Leaned(at), Vec3(0.1f, 0.07f, 0.03f), colour, Vec3(kLean, 0.0f, -degrees));
}

Look ProgressRing(MeshLibrary& meshes) {
    LookBuilder base(meshes);
    for (int i = 0; i < kRingSegments; ++i) Segment(base, i, 0.0f, Hex(0x39424E));
    base.Box(Vec3(0), Vec3(0.36f, 0.36f, 0.02f), Hex(0xFFFFFF, 0.35f), Vec3(kLean, 0.0f, 45.0f));
    Look look = base.Build();
    // fills[n]: the first n + 1 segments lit.
    for (int n = 1; n <= kRingSegments; ++n) {
        LookBuilder fill(meshes);
        for (int i = 0; i < n; ++i) Segment(fill, i, -0.01f, kGreen);
        look.fills.push_back(*fill.Build().opaque);
    }
    return look;
}

Look ExpressIcon(MeshLibrary& meshes) {
    // A lightning bolt on a round badge.
    return LookBuilder(meshes)
        .Cylinder(Vec3(0), 0.3f, 0.04f, kBlue, Vec3(kLean - 90.0f, 0, 0))
        .Box(Leaned(Vec3(0.04f, 0.1f, -0.03f)), Vec3(0.09f, 0.26f, 0.03f), kGold,
             Vec3(kLean, 0, -25))
        .Box(Leaned(Vec3(-0.04f, -0.1f, -0.03f)), Vec3(0.09f, 0.26f, 0.03f), kGold,
             Vec3(kLean, 0, -25))
        .Box(Leaned(Vec3(0.0f, 0.0f, -0.03f)), Vec3(0.2f, 0.07f, 0.03f), kGold, Vec3(kLean, 0, 0))
        .Build();
}

// What a place offers to buy: a plus on a green badge with a coin under it,
// standing on the floor.
Look BuyMarker(MeshLibrary& meshes) {
    const Vec3 up(0.0f, 0.8f, 0.0f);
    return LookBuilder(meshes)
        .Cylinder(up, 0.55f, 0.06f, kGreen, Vec3(kLean - 90.0f, 0, 0))
        .Box(up + Leaned(Vec3(0.0f, 0.0f, -0.05f)), Vec3(0.5f, 0.13f, 0.04f), kWhite,
             Vec3(kLean, 0, 0))
        .Box(up + Leaned(Vec3(0.0f, 0.0f, -0.05f)), Vec3(0.13f, 0.5f, 0.04f), kWhite,
             Vec3(kLean, 0, 0))
        .Cylinder(up + Leaned(Vec3(0.42f, -0.42f, -0.06f)), 0.2f, 0.05f, kGold,
                  Vec3(kLean - 90.0f, 0, 0))
        .Build();
}

// A round face; `smile` bends the mouth up (1), keeps it straight (0) or down (-1).
Look Emoji(MeshLibrary& meshes, Vec4 face, float smile) {
    LookBuilder b(meshes);
    b.Sphere(Vec3(0), Vec3(0.5f), face);
    const Vec4 ink = Hex(0x3A2A1A);
    for (float x : {-0.09f, 0.09f})
        b.Box(Leaned(Vec3(x, 0.06f, -0.24f)), Vec3(0.06f, 0.09f, 0.03f), ink, Vec3(kLean, 0, 0));
    b.Box(Leaned(Vec3(0, -0.1f, -0.245f)), Vec3(0.14f, 0.035f, 0.03f), ink, Vec3(kLean, 0, 0));
    for (float side : {-1.0f, 1.0f}) {
        b.Box(Leaned(Vec3(side * 0.09f, -0.1f + 0.03f * smile, -0.24f)), Vec3(0.06f, 0.035f, 0.03f),
              ink, Vec3(kLean, 0, side * 35.0f * smile));
    }
    return b.Build();
}

// The tutorial's pointing hand over a building, facing the camera, its
// fingertip 0.8 above the object's origin (up the screen): drawn twice as large
// over a target raised by a metre, it ends just over a booth's sign rather
// than over the booth behind it.
Look TutorialHand(MeshLibrary& meshes) {
    const Vec4 skin = Hex(0xFFD8B0);
    const Vec4 cuff = kBlue;
    return LookBuilder(meshes)
        .Rounded(Leaned(Vec3(0.0f, 1.55f, 0.0f)), Vec3(0.62f, 0.55f, 0.3f), 0.12f, skin,
                 Vec3(kLean, 0, 0))
        .Rounded(Leaned(Vec3(0.0f, 1.12f, -0.02f)), Vec3(0.17f, 0.62f, 0.17f), 0.07f, skin,
                 Vec3(kLean, 0, 0))
        .Rounded(Leaned(Vec3(-0.36f, 1.5f, -0.02f)), Vec3(0.16f, 0.32f, 0.16f), 0.07f, skin,
                 Vec3(kLean, 0, -25))
        .Box(Leaned(Vec3(0.0f, 1.92f, 0.0f)), Vec3(0.6f, 0.18f, 0.32f), cuff, Vec3(kLean, 0, 0))
        .Build();
}

// The office tutorial's arrow: a gold arrow pointing down, its tip at the origin.
Look TutorialArrow(MeshLibrary& meshes) {
    return LookBuilder(meshes)
        .Box(Leaned(Vec3(0.0f, 1.1f, 0.0f)), Vec3(0.36f, 1.2f, 0.12f), kGold, Vec3(kLean, 0, 0))
        .Box(Leaned(Vec3(-0.2f, 0.32f, 0.0f)), Vec3(0.2f, 0.8f, 0.12f), kGoldDeep,
             Vec3(kLean, 0, 40))
        .Box(Leaned(Vec3(0.2f, 0.32f, 0.0f)), Vec3(0.2f, 0.8f, 0.12f), kGoldDeep,
             Vec3(kLean, 0, -40))
        .Build();
}

}  // namespace

void AddMarkerLooks(LookRegistry& looks, MeshLibrary& meshes) {
    looks.Add("progress_ring", ProgressRing(meshes));
    looks.Add("icon_express", ExpressIcon(meshes));
    looks.Add("marker_buy", BuyMarker(meshes));
    looks.Add("emoji_happy", Emoji(meshes, kGold, 1.0f));
    looks.Add("emoji_satisfied", Emoji(meshes, Hex(0xF7D774), 0.0f));
    looks.Add("emoji_sad", Emoji(meshes, Hex(0x9CC3EE), -1.0f));
    looks.Add("tutorial_hand", TutorialHand(meshes));
    looks.Add("tutorial_arrow", TutorialArrow(meshes));
}

}  // namespace tw
