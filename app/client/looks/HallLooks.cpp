#include "LookBuilder.h"
#include "Palette.h"
#include "looks/Looks.h"

namespace tw {

using namespace palette;

void AddHallLooks(LookRegistry& looks, MeshLibrary& meshes) {
    // The hall's floor, 1 x 1 about its centre: the hall scales it to its size
    // at each expansion step. A rim of seam colour frames it.
    looks.Add("hall_floor", LookBuilder(meshes)
                                .Box(Vec3(0, -0.06f, 0), Vec3(1.0f, 0.12f, 1.0f), kFloorSeam)
                                .Box(Vec3(0, 0.0f, 0), Vec3(0.985f, 0.01f, 0.99f), kFloor)
                                .Ground()
                                .Build());
    // A walkway, 1 x 1 scaled like the floor, yellow lines on its long sides.
    looks.Add("walkway", LookBuilder(meshes)
                             .Box(Vec3(0, 0.0f, 0), Vec3(1.0f, 0.02f, 1.0f), kWalkway)
                             .Box(Vec3(0, 0.012f, 0), Vec3(0.94f, 0.01f, 0.97f), kWalkway)
                             .Ground()
                             .Build());
    // A wall in the hall's units: the hall scales it by (100, 100 d + 19, 140)
    // and turns its z up, so 0.01 along y is one metre of length and the
    // wall stands 1.4 high from the ground at its origin's height.
    looks.Add("hall_wall", LookBuilder(meshes)
                               .Box(Vec3(0, 0, -0.0095f), Vec3(0.003f, 0.01f, 0.001f), kWallTrim)
                               .Box(Vec3(0, 0, -0.005f), Vec3(0.0024f, 0.01f, 0.009f), kWall)
                               .Box(Vec3(0, 0, -0.0004f), Vec3(0.0032f, 0.01f, 0.0008f), kWallCap)
                               .Build());
    // One leaf of the front door, 3 wide and 2.6 high about its centre; the
    // door controller slides it along x.
    looks.Add("door", LookBuilder(meshes)
                          .Box(Vec3(0), Vec3(3.0f, 2.6f, 0.12f), kMetal)
                          .Box(Vec3(0, 0.25f, 0), Vec3(2.4f, 1.4f, 0.14f), kGlass)
                          .Box(Vec3(0, -0.9f, 0), Vec3(3.0f, 0.12f, 0.16f), kSafetyYellow)
                          .Build());
}

}  // namespace tw
