#include <string>

#include "LookBuilder.h"
#include "Palette.h"
#include "looks/Looks.h"

namespace tw {

using namespace palette;

namespace {

Look SolarCellLook(MeshLibrary& meshes, bool dirty) {
    // A panel tilted towards +z on a low frame.
    LookBuilder b(meshes);
    b.Box(Vec3(-0.6f, 0.25f, -0.3f), Vec3(0.08f, 0.5f, 0.08f), kMetalDark)
        .Box(Vec3(0.6f, 0.25f, -0.3f), Vec3(0.08f, 0.5f, 0.08f), kMetalDark)
        .Box(Vec3(0, 0.5f, 0), Vec3(1.7f, 0.06f, 1.1f), kMetal, Vec3(-20, 0, 0))
        .Box(Vec3(0, 0.53f, 0), Vec3(1.6f, 0.04f, 1.0f), kSolarCell, Vec3(-20, 0, 0));
    for (float x : {-0.4f, 0.0f, 0.4f}) {
        b.Box(Vec3(x, 0.55f, 0), Vec3(0.02f, 0.02f, 1.0f), kSolarLine, Vec3(-20, 0, 0));
    }
    b.Box(Vec3(0, 0.55f, 0), Vec3(1.6f, 0.02f, 0.02f), kSolarLine, Vec3(-20, 0, 0));
    if (dirty) {
        // Dust and leaves over much of the panel, light against its blue.
        const Vec3 spots[] = {{-0.45f, 0.56f, -0.15f}, {0.3f, 0.58f, -0.2f}, {0.1f, 0.5f, 0.25f},
                              {-0.1f, 0.53f, 0.05f},   {0.55f, 0.52f, 0.2f}, {-0.55f, 0.5f, 0.3f}};
        const Vec3 sizes[] = {{0.6f, 0.02f, 0.45f}, {0.65f, 0.02f, 0.4f}, {0.7f, 0.02f, 0.35f},
                              {0.4f, 0.02f, 0.3f},  {0.4f, 0.02f, 0.3f},  {0.35f, 0.02f, 0.3f}};
        for (int i = 0; i < 6; ++i)
            b.Box(spots[i], sizes[i], Vec4(Vec3(kDirt), 0.95f), Vec3(-20, 0, 0));
    }
    return b.Build();
}

Look TreeLook(MeshLibrary& meshes) {
    return LookBuilder(meshes)
        .Cylinder(Vec3(0, 0.5f, 0), 0.14f, 1.0f, kTrunk)
        .Part("cone", Vec3(0, 1.5f, 0), Vec3(1.5f, 1.4f, 1.5f), kLeaf)
        .Part("cone", Vec3(0, 2.2f, 0), Vec3(1.1f, 1.1f, 1.1f), kLeafLight)
        .Build();
}

}  // namespace

void AddOutdoorLooks(LookRegistry& looks, MeshLibrary& meshes) {
    // One row of the lot: six places 1.4 wide along x, 2.2 deep, the aisle on
    // its -z side. Its asphalt reaches half way to the next row on either
    // side and over the roads beside the lot, so rows pave the lot without
    // overlapping (a pixel of ground is drawn once).
    LookBuilder row(meshes);
    row.Box(Vec3(0, -0.04f, -0.7f), Vec3(17.4f, 0.08f, 3.8f), kAsphalt);
    row.Box(Vec3(0, 0.005f, 1.1f), Vec3(8.5f, 0.01f, 0.1f), kRoadLine);
    for (int i = 0; i <= 6; ++i) {
        row.Box(Vec3(-4.2f + 1.4f * static_cast<float>(i), 0.005f, 0), Vec3(0.1f, 0.01f, 2.2f),
                kRoadLine);
    }
    looks.Add("parking_row", row.Ground().Build());
    // The drive between the lot and the factory's ground entrance.
    looks.Add("parking_ramp", LookBuilder(meshes)
                                  .Box(Vec3(0, -0.03f, -1.5f), Vec3(2.6f, 0.08f, 6.0f), kAsphalt)
                                  .Box(Vec3(-1.35f, 0.0f, -1.5f), Vec3(0.15f, 0.1f, 6.0f), kKerb)
                                  .Box(Vec3(1.35f, 0.0f, -1.5f), Vec3(0.15f, 0.1f, 6.0f), kKerb)
                                  .Ground()
                                  .Build());
    // Where workers get out and in: a round paved spot.
    looks.Add("parking_point", LookBuilder(meshes)
                                   .Cylinder(Vec3(0, -0.02f, 0), 0.75f, 0.05f, kKerb)
                                   .Cylinder(Vec3(0, -0.01f, 0), 0.62f, 0.05f, kWalkway)
                                   .Ground()
                                   .Build());
    // The lot's sign: a post with a big blue board and a white P.
    looks.Add("parking_sign", LookBuilder(meshes)
                                  .Cylinder(Vec3(0, 1.0f, 0), 0.06f, 2.0f, kMetalDark)
                                  .Rounded(Vec3(0, 2.2f, 0), Vec3(1.2f, 1.0f, 0.12f), 0.06f, kBlue)
                                  .Box(Vec3(-0.2f, 2.2f, 0.07f), Vec3(0.14f, 0.7f, 0.03f), kWhite)
                                  .Box(Vec3(0.0f, 2.46f, 0.07f), Vec3(0.4f, 0.14f, 0.03f), kWhite)
                                  .Box(Vec3(0.0f, 2.18f, 0.07f), Vec3(0.4f, 0.12f, 0.03f), kWhite)
                                  .Box(Vec3(0.18f, 2.32f, 0.07f), Vec3(0.12f, 0.36f, 0.03f), kWhite)
                                  .Build());
    // A barrier post; its arm ("barrier_arm") pivots at its origin, on top of
    // the post, and reaches along +x, so raising it is a turn about z.
    looks.Add("barrier",
              LookBuilder(meshes)
                  .Rounded(Vec3(0, 0.5f, 0), Vec3(0.4f, 1.0f, 0.4f), 0.05f, kSafetyYellow)
                  .Box(Vec3(0, 0.7f, 0), Vec3(0.42f, 0.12f, 0.42f), kHazard)
                  .Box(Vec3(0, 0.05f, 0), Vec3(0.6f, 0.1f, 0.6f), kMetalDark)
                  .Build());
    LookBuilder arm(meshes);
    for (int i = 0; i < 6; ++i) {
        arm.Box(Vec3(0.2f + 0.5f * static_cast<float>(i), 0, 0), Vec3(0.5f, 0.12f, 0.1f),
                i % 2 == 0 ? kRed : kWhite);
    }
    looks.Add("barrier_arm", arm.Box(Vec3(0), Vec3(0.2f, 0.2f, 0.2f), kMetalDark).Build());
    // The flat roof the solar cells stand on, 2.4 m up on four posts.
    LookBuilder roof(meshes);
    for (const float x : {-4.7f, 4.7f}) {
        for (const float z : {-2.8f, 2.8f})
            roof.Box(Vec3(x, 1.2f, z), Vec3(0.16f, 2.4f, 0.16f), kMetalDark);
    }
    looks.Add("solar_roof", roof.Box(Vec3(0, 2.4f, 0), Vec3(9.8f, 0.2f, 6.0f), kMetal)
                                .Box(Vec3(0, 2.52f, 0), Vec3(9.5f, 0.04f, 5.7f), kWallTrim)
                                .Build());
    looks.Add("solar_cell", SolarCellLook(meshes, false));
    looks.Add("solar_cell_dirty", SolarCellLook(meshes, true));
    // Scenery on the ground a bigger hall covers.
    looks.Add("scenery_tree", TreeLook(meshes));
    looks.Add("scenery_crate",
              LookBuilder(meshes)
                  .Box(Vec3(0, 0.35f, 0), Vec3(0.7f, 0.7f, 0.7f), kWood)
                  .Box(Vec3(0, 0.35f, 0.352f), Vec3(0.6f, 0.08f, 0.01f), kTrunk)
                  .Box(Vec3(0.352f, 0.35f, 0), Vec3(0.01f, 0.08f, 0.6f), kTrunk)
                  .Box(Vec3(0.9f, 0.25f, 0.2f), Vec3(0.5f, 0.5f, 0.5f), kWood, Vec3(0, 20, 0))
                  .Box(Vec3(0, 0.04f, 0), Vec3(1.0f, 0.08f, 1.0f), kWood)
                  .Build());
}

}  // namespace tw
