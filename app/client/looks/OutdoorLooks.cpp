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
        const Vec3 spots[] = {{-0.45f, 0.56f, -0.15f}, {0.3f, 0.58f, -0.2f}, {0.1f, 0.5f, 0.25f}, {-0.1f, 0.53f, 0.05f}};
        const Vec3 sizes[] = {{0.5f, 0.02f, 0.35f}, {0.55f, 0.02f, 0.3f}, {0.6f, 0.02f, 0.3f}, {0.3f, 0.02f, 0.25f}};
        for (int i = 0; i < 4; ++i) b.Box(spots[i], sizes[i], Vec4(Vec3(kDirt), 0.9f), Vec3(-20, 0, 0));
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
    looks.Add("ground_grass", LookBuilder(meshes).Box(Vec3(0, -0.12f, 0), Vec3(8.0f, 0.2f, 8.0f), kGrass).Ground().Build());
    looks.Add("ground_asphalt", LookBuilder(meshes).Box(Vec3(0, -0.09f, 0), Vec3(8.0f, 0.2f, 8.0f), kAsphalt).Ground().Build());
    // A 4 x 4 road tile along z with kerbs and a dashed centre line.
    looks.Add("road", LookBuilder(meshes)
                          .Box(Vec3(0, -0.08f, 0), Vec3(4.0f, 0.2f, 4.0f), kAsphalt)
                          .Box(Vec3(-2.05f, 0.0f, 0), Vec3(0.2f, 0.12f, 4.0f), kKerb)
                          .Box(Vec3(2.05f, 0.0f, 0), Vec3(0.2f, 0.12f, 4.0f), kKerb)
                          .Box(Vec3(0, 0.025f, -1.0f), Vec3(0.12f, 0.01f, 1.2f), kRoadLine)
                          .Box(Vec3(0, 0.025f, 1.0f), Vec3(0.12f, 0.01f, 1.2f), kRoadLine)
                          .Ground().Build());
    // One row of the lot: six places 2.4 wide side by side along x, 4.4 deep.
    LookBuilder grid(meshes);
    grid.Box(Vec3(0, 0.02f, -2.2f), Vec3(14.4f, 0.01f, 0.12f), kRoadLine);
    for (int i = 0; i <= 6; ++i) {
        grid.Box(Vec3(-7.2f + 2.4f * static_cast<float>(i), 0.02f, 0), Vec3(0.12f, 0.01f, 4.4f), kRoadLine);
    }
    looks.Add("parking_grid", grid.Ground().Build());
    // The lot's sign: a post with a big blue board and a white P.
    looks.Add("parking_sign", LookBuilder(meshes)
                                  .Cylinder(Vec3(0, 1.0f, 0), 0.06f, 2.0f, kMetalDark)
                                  .Rounded(Vec3(0, 2.2f, 0), Vec3(1.2f, 1.0f, 0.12f), 0.06f, kBlue)
                                  .Box(Vec3(-0.2f, 2.2f, 0.07f), Vec3(0.14f, 0.7f, 0.03f), kWhite)
                                  .Box(Vec3(0.0f, 2.46f, 0.07f), Vec3(0.4f, 0.14f, 0.03f), kWhite)
                                  .Box(Vec3(0.0f, 2.18f, 0.07f), Vec3(0.4f, 0.12f, 0.03f), kWhite)
                                  .Box(Vec3(0.18f, 2.32f, 0.07f), Vec3(0.12f, 0.36f, 0.03f), kWhite)
                                  .Build());
    // A barrier post; its arm ("barrier_arm") pivots at its origin and
    // reaches along +x, so raising it is a turn about z.
    looks.Add("barrier", LookBuilder(meshes)
                             .Rounded(Vec3(0, 0.5f, 0), Vec3(0.4f, 1.0f, 0.4f), 0.05f, kSafetyYellow)
                             .Box(Vec3(0, 0.7f, 0), Vec3(0.42f, 0.12f, 0.42f), kHazard)
                             .Box(Vec3(0, 0.05f, 0), Vec3(0.6f, 0.1f, 0.6f), kMetalDark)
                             .Build());
    LookBuilder arm(meshes);
    for (int i = 0; i < 6; ++i) {
        arm.Box(Vec3(0.2f + 0.5f * static_cast<float>(i), 0, 0), Vec3(0.5f, 0.12f, 0.1f), i % 2 == 0 ? kRed : kWhite);
    }
    looks.Add("barrier_arm", arm.Box(Vec3(0), Vec3(0.2f, 0.2f, 0.2f), kMetalDark).Build());
    looks.Add("solar_cell", SolarCellLook(meshes, false));
    looks.Add("solar_cell_dirty", SolarCellLook(meshes, true));
    looks.Add("tree", TreeLook(meshes));
    looks.Add("bush", LookBuilder(meshes)
                          .Sphere(Vec3(0, 0.3f, 0), Vec3(0.9f, 0.6f, 0.9f), kLeaf)
                          .Sphere(Vec3(0.25f, 0.45f, 0.1f), Vec3(0.5f), kLeafLight)
                          .Build());
    looks.Add("lamp_post", LookBuilder(meshes)
                               .Cylinder(Vec3(0, 1.4f, 0), 0.06f, 2.8f, kMetalDark)
                               .Box(Vec3(0.25f, 2.8f, 0), Vec3(0.6f, 0.1f, 0.2f), kMetalDark)
                               .Box(Vec3(0.45f, 2.74f, 0), Vec3(0.24f, 0.04f, 0.16f), Glow(0xFFF1C1))
                               .Build());
}

}  // namespace tw
