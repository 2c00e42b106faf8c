#include <string>

#include "LookBuilder.h"
#include "Palette.h"
#include "looks/Looks.h"

namespace tw {

using namespace palette;

namespace {

// Every stand: a base plate with a hazard border; the body rests along z.
void Base(LookBuilder& b, Vec4 accent) {
    b.Box(Vec3(0, 0.05f, 0), Vec3(2.8f, 0.1f, 3.2f), kSafetyYellow)
        .Box(Vec3(0, 0.06f, 0), Vec3(2.55f, 0.1f, 2.95f), kMetalDark)
        .Box(Vec3(0, 0.115f, 0), Vec3(0.9f, 0.02f, 2.9f), accent);
}

// Two posts and a beam over the body, for the hook's trolley.
void Gantry(LookBuilder& b, Vec4 accent) {
    for (float x : {-1.3f, 1.3f}) {
        b.Rounded(Vec3(x, 1.45f, 0), Vec3(0.22f, 2.9f, 0.22f), 0.03f, kMetal)
            .Box(Vec3(x, 2.0f, 0), Vec3(0.24f, 0.5f, 0.24f), accent);
    }
    b.Rounded(Vec3(0, 2.95f, 0), Vec3(2.9f, 0.22f, 0.3f), 0.03f, kMetalDark);
}

void KindExtras(LookBuilder& b, int kind, Vec4 accent) {
    switch (kind) {
        case 1:  // tyres waiting in a stack
            for (int i = 0; i < 3; ++i) {
                b.Part("wheel", Vec3(-1.85f, 0.12f + 0.2f * static_cast<float>(i), 1.0f),
                       Vec3(0.18f, 0.55f, 0.55f), kRubber, Vec3(0, 0, 90));
            }
            break;
        case 2:  // frame jig clamps
            for (float z : {-1.1f, 1.1f}) {
                b.Box(Vec3(-1.0f, 0.5f, z), Vec3(0.16f, 0.8f, 0.16f), accent)
                    .Box(Vec3(1.0f, 0.5f, z), Vec3(0.16f, 0.8f, 0.16f), accent);
            }
            break;
        case 3:  // the welding robot's pedestal
            b.Cylinder(Vec3(1.85f, 0.3f, 0.6f), 0.3f, 0.6f, kMetalDark)
                .Cylinder(Vec3(1.85f, 0.62f, 0.6f), 0.32f, 0.06f, accent);
            break;
        case 4:
        case 5:  // two robot pedestals, one each side
            for (float x : {-1.85f, 1.85f}) {
                b.Cylinder(Vec3(x, 0.3f, -0.6f), 0.28f, 0.6f, kMetalDark)
                    .Cylinder(Vec3(x, 0.62f, -0.6f), 0.3f, 0.06f, accent);
            }
            if (kind == 5) {  // a rack of glass
                for (int i = 0; i < 3; ++i) {
                    b.Box(Vec3(-1.9f, 0.55f, 0.7f + 0.12f * static_cast<float>(i)),
                          Vec3(0.7f, 0.8f, 0.04f), Vec4(Vec3(kGlass), 0.7f));
                }
            }
            break;
        case 6:  // paint booth: see-through walls and spray bars
            for (float x : {-1.25f, 1.25f}) {
                b.Box(Vec3(x, 1.2f, 0), Vec3(0.06f, 2.1f, 2.6f), Vec4(Vec3(kGlass), 0.35f));
            }
            b.Box(Vec3(0, 2.6f, -0.8f), Vec3(2.4f, 0.1f, 0.1f), kSteel)
                .Box(Vec3(0, 2.6f, 0.8f), Vec3(2.4f, 0.1f, 0.1f), kSteel);
            break;
        case 7:  // a workbench with tools
            b.Box(Vec3(1.9f, 0.45f, 0.5f), Vec3(0.7f, 0.9f, 1.4f), kWood)
                .Box(Vec3(1.9f, 0.93f, 0.2f), Vec3(0.3f, 0.08f, 0.3f), kRed)
                .Box(Vec3(1.9f, 0.95f, 0.8f), Vec3(0.08f, 0.06f, 0.5f), kSteel);
            break;
        case 8:  // rollers of the test bench and green lamps on the posts
            for (float z : {-0.7f, 0.7f}) {
                b.Part("cylinder", Vec3(0, 0.16f, z), Vec3(0.2f, 1.6f, 0.2f), kSteel,
                       Vec3(0, 0, 90));
            }
            for (float x : {-1.3f, 1.3f})
                b.Box(Vec3(x, 2.5f, 0.14f), Vec3(0.14f, 0.5f, 0.04f), Glow(0x7CF29A));
            break;
        default:
            break;
    }
}

Look PressLook(MeshLibrary& meshes) {
    LookBuilder b(meshes);
    Base(b, kProducerAccent[0]);
    for (float x : {-1.2f, 1.2f}) {
        b.Rounded(Vec3(x, 1.7f, 0), Vec3(0.4f, 3.4f, 0.6f), 0.05f, kMetalDark)
            .Box(Vec3(x, 1.0f, 0.31f), Vec3(0.3f, 1.2f, 0.02f), kSafetyYellow);
    }
    return b.Rounded(Vec3(0, 3.5f, 0), Vec3(2.9f, 0.5f, 0.9f), 0.06f, kProducerAccent[0])
        .Cylinder(Vec3(0, 4.0f, 0), 0.3f, 0.5f, kSteel)
        .Build();
}

}  // namespace

void AddStandLooks(LookRegistry& looks, MeshLibrary& meshes) {
    looks.Add("stand_0", PressLook(meshes));
    for (int kind = 1; kind <= 8; ++kind) {
        const Vec4 accent = kProducerAccent[static_cast<std::size_t>(kind)];
        LookBuilder b(meshes);
        Base(b, accent);
        Gantry(b, accent);
        KindExtras(b, kind, accent);
        looks.Add("stand_" + std::to_string(kind), b.Build());
    }
    // A belt 1 long along z, its top at the origin: each belt stretches it
    // to its own length. The skirt reaches down to the floor of ground belts.
    looks.Add("conveyor", LookBuilder(meshes)
                              .Box(Vec3(0, -0.05f, 0), Vec3(1.1f, 0.1f, 1.0f), kBelt)
                              .Box(Vec3(-0.6f, 0.0f, 0), Vec3(0.1f, 0.14f, 1.0f), kSafetyYellow)
                              .Box(Vec3(0.6f, 0.0f, 0), Vec3(0.1f, 0.14f, 1.0f), kSafetyYellow)
                              .Box(Vec3(0, -0.35f, 0), Vec3(0.9f, 0.5f, 0.98f), kMetalDark)
                              .Build());
    // Moving parts, each its own child object so the stand's clips move them.
    // The press head comes down on the body; its origin is its centre.
    looks.Add("stand_press", LookBuilder(meshes)
                                 .Rounded(Vec3(0), Vec3(2.0f, 0.5f, 2.2f), 0.06f, kSteel)
                                 .Box(Vec3(0, -0.27f, 0), Vec3(1.8f, 0.06f, 2.0f), kMetalDark)
                                 .Cylinder(Vec3(0, 0.6f, 0), 0.16f, 0.8f, kMetal)
                                 .Build());
    // The side presses push along x; the plate faces -x.
    looks.Add("stand_press_side",
              LookBuilder(meshes)
                  .Rounded(Vec3(0, 0.5f, 0), Vec3(0.3f, 0.7f, 1.8f), 0.04f, kSteel)
                  .Box(Vec3(0.35f, 0.5f, 0), Vec3(0.5f, 0.12f, 0.12f), kMetal)
                  .Box(Vec3(0.6f, 0.5f, 0), Vec3(0.2f, 0.4f, 0.5f), kProducerAccent[0])
                  .Build());
    // The hook hangs below its origin on a cable.
    looks.Add("stand_hook",
              LookBuilder(meshes)
                  .Cylinder(Vec3(0, 0.5f, 0), 0.025f, 1.0f, kRubber)
                  .Rounded(Vec3(0, 0.0f, 0), Vec3(0.5f, 0.22f, 0.3f), 0.04f, kSafetyYellow)
                  .Box(Vec3(-0.2f, -0.2f, 0), Vec3(0.06f, 0.3f, 0.1f), kMetalDark)
                  .Box(Vec3(0.2f, -0.2f, 0), Vec3(0.06f, 0.3f, 0.1f), kMetalDark)
                  .Build());
    // The trolley that carries the hook along the beam.
    looks.Add("stand_hook_arm", LookBuilder(meshes)
                                    .Rounded(Vec3(0), Vec3(0.6f, 0.3f, 0.5f), 0.05f, kOrange)
                                    .Box(Vec3(0, 0.2f, 0), Vec3(0.3f, 0.12f, 0.3f), kMetalDark)
                                    .Build());
    // An industrial robot arm reaching along +z, origin at its foot.
    looks.Add("stand_robot_arm",
              LookBuilder(meshes)
                  .Cylinder(Vec3(0, 0.1f, 0), 0.25f, 0.2f, kMetalDark)
                  .Rounded(Vec3(0, 0.45f, 0), Vec3(0.3f, 0.6f, 0.3f), 0.06f, kOrange)
                  .Sphere(Vec3(0, 0.8f, 0), Vec3(0.3f), kMetalDark)
                  .Rounded(Vec3(0, 0.95f, 0.35f), Vec3(0.22f, 0.22f, 0.8f), 0.05f, kOrange,
                           Vec3(-20, 0, 0))
                  .Box(Vec3(0, 1.05f, 0.8f), Vec3(0.28f, 0.12f, 0.12f), kMetalDark)
                  .Box(Vec3(-0.1f, 0.95f, 0.85f), Vec3(0.05f, 0.16f, 0.06f), kSteel)
                  .Box(Vec3(0.1f, 0.95f, 0.85f), Vec3(0.05f, 0.16f, 0.06f), kSteel)
                  .Build());
    // A scissor lift; parts ride on its top at y = 0.3.
    looks.Add("stand_platform",
              LookBuilder(meshes)
                  .Box(Vec3(0, 0.28f, 0), Vec3(1.0f, 0.06f, 1.0f), kMetal)
                  .Box(Vec3(0, 0.15f, 0), Vec3(0.08f, 0.32f, 0.9f), kMetalDark, Vec3(40, 0, 0))
                  .Box(Vec3(0, 0.15f, 0), Vec3(0.08f, 0.32f, 0.9f), kMetalDark, Vec3(-40, 0, 0))
                  .Box(Vec3(0, 0.02f, 0), Vec3(1.0f, 0.04f, 1.0f), kMetalDark)
                  .Build());
    // The rolling test plate of producer 8.
    looks.Add("stand_tester", LookBuilder(meshes)
                                  .Box(Vec3(0, 0.08f, 0), Vec3(1.6f, 0.16f, 2.4f), kSteel)
                                  .Box(Vec3(0, 0.17f, 0), Vec3(1.4f, 0.02f, 2.2f), kGreen)
                                  .Build());
    // Producer 2's frame welder head.
    looks.Add("stand_machine",
              LookBuilder(meshes)
                  .Rounded(Vec3(0, 0.3f, 0), Vec3(0.7f, 0.6f, 0.7f), 0.06f, kProducerAccent[2])
                  .Cylinder(Vec3(0, -0.1f, 0), 0.06f, 0.3f, kMetalDark)
                  .Build());
    // A paint gun; the spray leaves along +z.
    looks.Add(
        "stand_spray",
        LookBuilder(meshes)
            .Cylinder(Vec3(0, 0, 0), 0.09f, 0.3f, kProducerAccent[6], Vec3(90, 0, 0))
            .Part("cone", Vec3(0, 0, 0.2f), Vec3(0.12f, 0.12f, 0.12f), kMetalDark, Vec3(90, 0, 0))
            .Build());
}

}  // namespace tw
