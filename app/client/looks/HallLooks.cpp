#include "LookBuilder.h"
#include "Palette.h"
#include "looks/Looks.h"

namespace tw {

using namespace palette;

void AddHallLooks(LookRegistry& looks, MeshLibrary& meshes) {
    // A 4 x 4 floor tile, top at y = 0; the hall is tiled with them.
    looks.Add("hall_floor", LookBuilder(meshes)
                                .Box(Vec3(0, -0.06f, 0), Vec3(4.0f, 0.12f, 4.0f), kFloor)
                                .Box(Vec3(-1.98f, 0.001f, 0), Vec3(0.04f, 0.002f, 4.0f), kFloorSeam)
                                .Box(Vec3(0, 0.001f, -1.98f), Vec3(4.0f, 0.002f, 0.04f), kFloorSeam)
                                .Ground().Build());
    // A walkway strip, 2 wide and 4 long, with safety lines on both edges.
    looks.Add("walkway", LookBuilder(meshes)
                             .Box(Vec3(0, -0.045f, 0), Vec3(2.0f, 0.1f, 4.0f), kWalkway)
                             .Box(Vec3(-0.92f, 0.0f, 0), Vec3(0.08f, 0.02f, 4.0f), kSafetyYellow)
                             .Box(Vec3(0.92f, 0.0f, 0), Vec3(0.08f, 0.02f, 4.0f), kSafetyYellow)
                             .Ground().Build());
    // A wall segment 4 long along x: plinth, cream panel, capping.
    looks.Add("hall_wall", LookBuilder(meshes)
                               .Box(Vec3(0, 0.2f, 0), Vec3(4.0f, 0.4f, 0.34f), kWallTrim)
                               .Box(Vec3(0, 1.3f, 0), Vec3(4.0f, 1.8f, 0.28f), kWall)
                               .Box(Vec3(0, 2.1f, 0), Vec3(3.2f, 0.5f, 0.30f), kGlassDark)
                               .Box(Vec3(0, 2.4f, 0), Vec3(4.0f, 0.16f, 0.38f), kWallCap)
                               .Build());
    looks.Add("hall_pillar", LookBuilder(meshes)
                                 .Box(Vec3(0, 1.25f, 0), Vec3(0.5f, 2.5f, 0.5f), kWallTrim)
                                 .Box(Vec3(0, 2.5f, 0), Vec3(0.6f, 0.1f, 0.6f), kWallCap)
                                 .Build());
    // A doorway segment: the same wall with an opening 2 wide in the middle.
    looks.Add("hall_wall_door", LookBuilder(meshes)
                                    .Box(Vec3(-1.5f, 1.1f, 0), Vec3(1.0f, 2.2f, 0.28f), kWall)
                                    .Box(Vec3(1.5f, 1.1f, 0), Vec3(1.0f, 2.2f, 0.28f), kWall)
                                    .Box(Vec3(-1.5f, 0.2f, 0), Vec3(1.0f, 0.4f, 0.34f), kWallTrim)
                                    .Box(Vec3(1.5f, 0.2f, 0), Vec3(1.0f, 0.4f, 0.34f), kWallTrim)
                                    .Box(Vec3(0, 2.2f, 0), Vec3(4.0f, 0.4f, 0.28f), kWall)
                                    .Box(Vec3(0, 2.4f, 0), Vec3(4.0f, 0.16f, 0.38f), kWallCap)
                                    .Box(Vec3(0, 0.01f, 0), Vec3(2.0f, 0.02f, 0.6f), kSafetyYellow)
                                    .Build());
    // One leaf of a sliding door, 1 wide; the door controller slides it along x.
    looks.Add("hall_door", LookBuilder(meshes)
                               .Box(Vec3(0, 1.0f, 0), Vec3(1.0f, 2.0f, 0.1f), kMetal)
                               .Box(Vec3(0, 1.25f, 0), Vec3(0.7f, 0.8f, 0.12f), kGlass)
                               .Build());
}

}  // namespace tw
