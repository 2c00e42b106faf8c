#include <cmath>

#include "LookBuilder.h"
#include "Palette.h"
#include "looks/Looks.h"

namespace tw {

using namespace palette;

namespace {

// A booth: a glass kiosk with a coloured roof beside a turnstile lane (+x).
// The cashier's kiosk beside a booth's lane (the lane runs on its -x side).
Look BoothLook(MeshLibrary& meshes, Vec4 roof) {
    return LookBuilder(meshes)
        .Box(Vec3(0, 0.05f, 0), Vec3(0.56f, 0.1f, 0.92f), kWallTrim)
        .Rounded(Vec3(0, 0.55f, 0), Vec3(0.46f, 0.9f, 0.8f), 0.04f, kWall)
        .Box(Vec3(0, 1.3f, 0), Vec3(0.44f, 0.6f, 0.78f), Vec4(Vec3(kGlass), 0.8f))
        .Rounded(Vec3(0, 1.68f, 0), Vec3(0.66f, 0.16f, 1.0f), 0.04f, roof)
        .Box(Vec3(0, 1.86f, 0), Vec3(0.08f, 0.22f, 0.7f), kWhite)
        .Box(Vec3(-0.25f, 0.9f, 0), Vec3(0.06f, 0.05f, 0.5f), kWood)
        // The turnstile in the lane.
        .Cylinder(Vec3(-0.42f, 0.45f, 0), 0.05f, 0.9f, kMetal)
        .Box(Vec3(-0.62f, 0.8f, 0), Vec3(0.4f, 0.04f, 0.04f), roof)
        .Build();
}

// The board over a booth's kiosk, upright and the same from both sides: a
// white arrow on the booth's colour, up into the hall for entrances, down out
// of it for departures, so the two read apart at a glance.
Look BoothSignLook(MeshLibrary& meshes, Vec4 board, float up) {
    constexpr float k = 1.4f;  // read at the default zoom, over the kiosk's 1 m roof
    LookBuilder b(meshes);
    b.Cylinder(Vec3(0, -0.25f, 0), 0.03f, 0.3f, kMetalDark)
        .Rounded(Vec3(0, 0.28f, 0), k * Vec3(0.62f, 0.56f, 0.06f), 0.03f, board);
    for (float face : {-1.0f, 1.0f}) {
        const float z = face * k * 0.035f;
        b.Box(Vec3(0, 0.28f - up * k * 0.06f, z), k * Vec3(0.09f, 0.26f, 0.02f), kWhite);
        for (float side : {-1.0f, 1.0f}) {
            b.Box(Vec3(side * k * 0.07f, 0.28f + up * k * 0.1f, z), k * Vec3(0.08f, 0.22f, 0.02f),
                  kWhite, Vec3(0, 0, up * side * 45.0f));
        }
    }
    return b.Build();
}

Look SellerLook(MeshLibrary& meshes) {
    // Bodies drive in along +z through the open front.
    return LookBuilder(meshes)
        .Box(Vec3(0, 0.06f, 0), Vec3(3.6f, 0.12f, 3.4f), kMetalDark)
        .Rounded(Vec3(-1.5f, 1.3f, 0), Vec3(0.6f, 2.6f, 3.2f), 0.06f, Hex(0x3FA7D6))
        .Rounded(Vec3(1.5f, 1.3f, 0), Vec3(0.6f, 2.6f, 3.2f), 0.06f, Hex(0x3FA7D6))
        .Rounded(Vec3(0, 2.75f, 0), Vec3(3.8f, 0.4f, 3.4f), 0.06f, Hex(0x2C84B5))
        .Rounded(Vec3(0, 1.4f, -1.45f), Vec3(2.4f, 2.6f, 0.3f), 0.05f, kWall)
        .Box(Vec3(0, 3.3f, 0.6f), Vec3(2.4f, 0.7f, 0.12f), kWhite)
        .Cylinder(Vec3(0, 3.3f, 0.68f), 0.26f, 0.06f, kGold, Vec3(90, 0, 0))
        .Cylinder(Vec3(0, 3.3f, 0.71f), 0.18f, 0.04f, kGoldDeep, Vec3(90, 0, 0))
        .Box(Vec3(-0.75f, 3.3f, 0.67f), Vec3(0.5f, 0.14f, 0.02f), kGreen)
        .Box(Vec3(0.75f, 3.3f, 0.67f), Vec3(0.5f, 0.14f, 0.02f), kGreen)
        // The fan's housing on the back wall; the fan itself is "seller_fan".
        .Cylinder(Vec3(0, 1.9f, -1.62f), 0.62f, 0.1f, kMetalDark, Vec3(90, 0, 0))
        .Build();
}

Look FanLook(MeshLibrary& meshes) {
    // Turns about its local z axis.
    LookBuilder b(meshes);
    b.Cylinder(Vec3(0), 0.12f, 0.14f, kMetal, Vec3(90, 0, 0));
    for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const float radians = glm::radians(angle);
        const Vec3 at(std::cos(radians) * 0.3f, std::sin(radians) * 0.3f, 0.0f);
        b.Box(at, Vec3(0.42f, 0.16f, 0.03f), kWhite, Vec3(0, 0, angle));
    }
    return b.Build();
}

Look OfficeLook(MeshLibrary& meshes) {
    LookBuilder b(meshes);
    b.Box(Vec3(0, 0.08f, 0), Vec3(4.4f, 0.16f, 3.4f), kWallTrim)
        .Rounded(Vec3(0, 1.3f, 0), Vec3(4.0f, 2.3f, 3.0f), 0.08f, kWall)
        .Rounded(Vec3(0, 2.55f, 0), Vec3(4.3f, 0.25f, 3.3f), 0.08f, kBlue)
        .Box(Vec3(0.9f, 2.85f, -0.5f), Vec3(0.8f, 0.4f, 0.8f), kMetal)
        .Cylinder(Vec3(-1.4f, 3.1f, -0.8f), 0.03f, 0.9f, kMetalDark)
        // Door and windows on the front (+z).
        .Box(Vec3(-1.2f, 0.85f, 1.51f), Vec3(0.8f, 1.5f, 0.04f), kBlue)
        .Box(Vec3(-1.2f, 1.2f, 1.53f), Vec3(0.5f, 0.5f, 0.02f), kGlass);
    for (float x : {0.2f, 1.3f}) {
        b.Box(Vec3(x, 1.4f, 1.51f), Vec3(0.85f, 0.8f, 0.04f), kWallTrim)
            .Box(Vec3(x, 1.4f, 1.53f), Vec3(0.75f, 0.7f, 0.02f), kGlass);
    }
    return b.Box(Vec3(0, 2.15f, 1.56f), Vec3(2.0f, 0.3f, 0.06f), kWhite)
        .Box(Vec3(0, 2.15f, 1.6f), Vec3(1.7f, 0.12f, 0.02f), kBlue)
        .Build();
}

Look BubbleLook(MeshLibrary& meshes) {
    // A speech bubble with a coin: the next producer can be bought.
    return LookBuilder(meshes)
        .Rounded(Vec3(0, 0.55f, 0), Vec3(1.4f, 0.9f, 0.3f), 0.15f, kWhite)
        .Part("cone", Vec3(-0.3f, 0.02f, 0), Vec3(0.35f, 0.3f, 0.2f), kWhite, Vec3(0, 0, 180))
        .Cylinder(Vec3(0, 0.55f, 0.16f), 0.28f, 0.06f, kGold, Vec3(90, 0, 0))
        .Cylinder(Vec3(0, 0.55f, 0.19f), 0.19f, 0.04f, kGoldDeep, Vec3(90, 0, 0))
        .Build();
}

Look RestAreaLook(MeshLibrary& meshes) {
    LookBuilder b(meshes);
    b.Box(Vec3(0, 0.01f, 0), Vec3(5.0f, 0.02f, 3.6f), Hex(0x9FD5D1))
        .Box(Vec3(0, 0.015f, 0), Vec3(4.8f, 0.02f, 3.4f), Hex(0xB9E3DF));
    for (float z : {-0.8f, 0.9f}) {
        b.Box(Vec3(0.6f, 0.4f, z), Vec3(2.0f, 0.08f, 0.5f), kWood)
            .Box(Vec3(0.6f, 0.65f, z - 0.22f), Vec3(2.0f, 0.4f, 0.06f), kWood)
            .Box(Vec3(-0.3f, 0.2f, z), Vec3(0.08f, 0.4f, 0.4f), kMetalDark)
            .Box(Vec3(1.5f, 0.2f, z), Vec3(0.08f, 0.4f, 0.4f), kMetalDark);
    }
    // A potted plant in the corner.
    return b.Cylinder(Vec3(-2.0f, 0.25f, 1.3f), 0.25f, 0.5f, Hex(0xD9825B))
        .Sphere(Vec3(-2.0f, 0.75f, 1.3f), Vec3(0.6f, 0.6f, 0.6f), kLeaf)
        .Sphere(Vec3(-1.85f, 0.95f, 1.2f), Vec3(0.35f), kLeafLight)
        .Build();
}

Look VendingLook(MeshLibrary& meshes) {
    // Faces +z; its queue forms in front of it.
    return LookBuilder(meshes)
        .Rounded(Vec3(0, 0.95f, 0), Vec3(0.9f, 1.9f, 0.7f), 0.06f, Hex(0xE0474C))
        .Box(Vec3(-0.1f, 1.15f, 0.35f), Vec3(0.56f, 1.1f, 0.04f), Glow(0xCDEBFF))
        .Box(Vec3(-0.1f, 1.15f, 0.375f), Vec3(0.5f, 0.04f, 0.02f), Hex(0xF6A25A))
        .Box(Vec3(-0.1f, 1.45f, 0.375f), Vec3(0.5f, 0.04f, 0.02f), Hex(0x6FCF97))
        .Box(Vec3(0.3f, 1.3f, 0.36f), Vec3(0.16f, 0.5f, 0.04f), kHazard)
        .Box(Vec3(0.3f, 1.42f, 0.385f), Vec3(0.1f, 0.1f, 0.02f), Glow(0x7CF29A))
        .Box(Vec3(-0.1f, 0.35f, 0.36f), Vec3(0.56f, 0.18f, 0.04f), kHazard)
        .Rounded(Vec3(0, 1.93f, 0), Vec3(0.94f, 0.12f, 0.74f), 0.04f, kWhite)
        .Build();
}

Look SpawnerLook(MeshLibrary& meshes, Vec4 box, Vec4 door) {
    // The delivery truck bodies come out of, nose to +z.
    return LookBuilder(meshes)
        .Rounded(Vec3(0, 1.05f, -0.6f), Vec3(1.8f, 1.7f, 3.0f), 0.08f, box)
        .Box(Vec3(0, 1.05f, 0.91f), Vec3(1.6f, 1.4f, 0.04f), door)
        .Rounded(Vec3(0, 0.8f, 1.6f), Vec3(1.7f, 1.2f, 1.1f), 0.1f, kWhite)
        .Box(Vec3(0, 1.1f, 2.16f), Vec3(1.4f, 0.45f, 0.04f), kGlassDark)
        .Wheel(Vec3(-0.85f, 0.3f, 1.5f), 0.6f, 0.22f, kRubber, kMetal)
        .Wheel(Vec3(0.85f, 0.3f, 1.5f), 0.6f, 0.22f, kRubber, kMetal)
        .Wheel(Vec3(-0.85f, 0.3f, -1.4f), 0.6f, 0.22f, kRubber, kMetal)
        .Wheel(Vec3(0.85f, 0.3f, -1.4f), 0.6f, 0.22f, kRubber, kMetal)
        .Build();
}

}  // namespace

void AddStationLooks(LookRegistry& looks, MeshLibrary& meshes) {
    looks.Add("booth_entrance", BoothLook(meshes, kGreen));
    looks.Add("booth_departure", BoothLook(meshes, kOrange));
    looks.Add("booth_entrance_sign", BoothSignLook(meshes, kGreen, 1.0f));
    looks.Add("booth_departure_sign", BoothSignLook(meshes, kOrange, -1.0f));
    // The barrier of a booth not bought yet.
    looks.Add("booth_closed", LookBuilder(meshes)
                                  .Box(Vec3(-0.6f, 0.45f, 0), Vec3(0.1f, 0.9f, 0.1f), kMetalDark)
                                  .Box(Vec3(0.6f, 0.45f, 0), Vec3(0.1f, 0.9f, 0.1f), kMetalDark)
                                  .Box(Vec3(-0.3f, 0.75f, 0), Vec3(0.6f, 0.16f, 0.05f), kRed)
                                  .Box(Vec3(0.3f, 0.75f, 0), Vec3(0.6f, 0.16f, 0.05f), kWhite)
                                  .Build());
    looks.Add("seller", SellerLook(meshes));
    looks.Add("seller_fan", FanLook(meshes));
    looks.Add("office", OfficeLook(meshes));
    looks.Add("office_bubble", BubbleLook(meshes));
    looks.Add("rest_area", RestAreaLook(meshes));
    looks.Add("vending_machine", VendingLook(meshes));
    looks.Add("spawner", SpawnerLook(meshes, kMetal, kSteel));
    looks.Add("spawner_gold", SpawnerLook(meshes, kGold, kGoldDeep));
}

}  // namespace tw
