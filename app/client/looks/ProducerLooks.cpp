#include <string>

#include "LookBuilder.h"
#include "Palette.h"
#include "looks/Looks.h"

namespace tw {

using namespace palette;

namespace {

// The sign on each producer shows a small model of what it fits.
void AddIcon(LookBuilder& b, int producer, Vec3 at) {
    const Vec4 accent = kProducerAccent[static_cast<std::size_t>(producer)];
    switch (producer) {
        case 0:  // the press: an anvil-like block
            b.Box(at + Vec3(0, -0.08f, 0), Vec3(0.5f, 0.14f, 0.14f), kMetalDark)
                .Box(at + Vec3(0, 0.1f, 0), Vec3(0.3f, 0.2f, 0.14f), kSteel);
            break;
        case 1: b.Wheel(at, 0.5f, 0.16f, kRubber, kMetal); break;
        case 2:
            b.Box(at + Vec3(0, 0.15f, 0), Vec3(0.55f, 0.06f, 0.12f), kSteel)
                .Box(at + Vec3(-0.25f, 0, 0), Vec3(0.06f, 0.35f, 0.12f), kSteel)
                .Box(at + Vec3(0.25f, 0, 0), Vec3(0.06f, 0.35f, 0.12f), kSteel);
            break;
        case 3:
            b.Box(at, Vec3(0.45f, 0.3f, 0.16f), kEngine).Box(at + Vec3(0, 0.2f, 0), Vec3(0.3f, 0.1f, 0.16f), kRed);
            break;
        case 4:
            b.Box(at + Vec3(0, -0.12f, 0), Vec3(0.4f, 0.1f, 0.16f), kSeat)
                .Box(at + Vec3(-0.15f, 0.08f, 0), Vec3(0.1f, 0.4f, 0.16f), kSeat);
            break;
        case 5: b.Box(at, Vec3(0.5f, 0.34f, 0.06f), kGlass).Box(at, Vec3(0.56f, 0.40f, 0.04f), kMetal); break;
        case 6:
            b.Cylinder(at + Vec3(0, -0.05f, 0), 0.12f, 0.36f, accent)
                .Cylinder(at + Vec3(0, 0.2f, 0), 0.05f, 0.12f, kMetalDark);
            break;
        case 7:
            b.Box(at, Vec3(0.08f, 0.5f, 0.1f), kSteel, Vec3(0, 0, 40))
                .Box(at + Vec3(0.14f, 0.15f, 0), Vec3(0.2f, 0.1f, 0.1f), kSteel, Vec3(0, 0, 40));
            break;
        default:  // the tester: a green tick
            b.Box(at + Vec3(-0.1f, -0.05f, 0), Vec3(0.08f, 0.25f, 0.1f), kGreen, Vec3(0, 0, 40))
                .Box(at + Vec3(0.08f, 0.05f, 0), Vec3(0.08f, 0.45f, 0.1f), kGreen, Vec3(0, 0, -35));
            break;
    }
}

Look ProducerLook(MeshLibrary& meshes, int producer) {
    const Vec4 accent = kProducerAccent[static_cast<std::size_t>(producer)];
    LookBuilder b(meshes);
    // The control cabinet the producer's panel opens from, facing +z.
    b.Rounded(Vec3(0, 0.9f, 0), Vec3(2.2f, 1.8f, 1.2f), 0.08f, kWall)
        .Rounded(Vec3(0, 1.86f, 0), Vec3(2.3f, 0.16f, 1.3f), 0.05f, accent)
        .Box(Vec3(0, 0.12f, 0), Vec3(2.3f, 0.24f, 1.3f), kMetalDark)
        .Box(Vec3(-0.45f, 1.1f, 0.61f), Vec3(0.9f, 0.6f, 0.04f), kHazard)
        .Box(Vec3(-0.45f, 1.1f, 0.63f), Vec3(0.8f, 0.5f, 0.02f), Glow(0x7FE3C7))
        .Box(Vec3(0.55f, 1.2f, 0.61f), Vec3(0.6f, 0.18f, 0.05f), accent)
        .Cylinder(Vec3(0.4f, 0.8f, 0.63f), 0.07f, 0.06f, kRed, Vec3(90, 0, 0))
        .Cylinder(Vec3(0.7f, 0.8f, 0.63f), 0.07f, 0.06f, kGreen, Vec3(90, 0, 0))
        // Pipes along the back.
        .Cylinder(Vec3(-0.8f, 1.3f, -0.7f), 0.08f, 2.6f, kSteel)
        .Cylinder(Vec3(0.8f, 1.3f, -0.7f), 0.08f, 2.6f, kSteel)
        // Sign on a mast: a coloured board with the part's model.
        .Box(Vec3(0, 2.6f, 0), Vec3(0.08f, 1.4f, 0.08f), kMetalDark)
        .Rounded(Vec3(0, 3.25f, 0), Vec3(1.0f, 0.8f, 0.16f), 0.06f, accent)
        .Box(Vec3(0, 3.25f, 0.06f), Vec3(0.82f, 0.62f, 0.08f), kWhite);
    AddIcon(b, producer, Vec3(0, 3.25f, 0.14f));
    return b.Build();
}

}  // namespace

void AddProducerLooks(LookRegistry& looks, MeshLibrary& meshes) {
    for (int p = 0; p < 9; ++p) looks.Add("producer_" + std::to_string(p), ProducerLook(meshes, p));
    // The floor of one production line: the work spot and the queue behind it
    // (along -z); the producer's colour comes from the object's tint.
    looks.Add("producer_lane", LookBuilder(meshes)
                                   .Box(Vec3(0, 0.005f, -2.5f), Vec3(2.2f, 0.01f, 5.0f), kFloorSeam)
                                   .Tinted()
                                   .Box(Vec3(0, 0.012f, -2.5f), Vec3(2.0f, 0.01f, 4.8f), kFloor)
                                   .Box(Vec3(0, 0.02f, -0.3f), Vec3(0.9f, 0.01f, 0.9f), kSafetyYellow)
                                   .Box(Vec3(0, 0.024f, -0.3f), Vec3(0.7f, 0.01f, 0.7f), kFloor)
                                   .Box(Vec3(0, 0.02f, -1.6f), Vec3(0.5f, 0.01f, 0.12f), kWalkway)
                                   .Box(Vec3(0, 0.02f, -2.6f), Vec3(0.5f, 0.01f, 0.12f), kWalkway)
                                   .Box(Vec3(0, 0.02f, -3.6f), Vec3(0.5f, 0.01f, 0.12f), kWalkway)
                                   .Ground().Build());
}

}  // namespace tw
