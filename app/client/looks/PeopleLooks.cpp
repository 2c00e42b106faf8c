#include "LookBuilder.h"
#include "Palette.h"
#include "looks/Looks.h"

namespace tw {

using namespace palette;

namespace {

struct Outfit {
    Vec4 suit;
    Vec4 suitDark;
    Vec4 helmet;
    Vec4 skin;
};

// A worker about 1 tall, facing +z: chunky and readable from above, with
// the helmet as the brightest part. Few triangles: a full hall holds
// hundreds of them, and software GL shades vertices on one thread.
Look WorkerLook(MeshLibrary& meshes, const Outfit& o) {
    LookBuilder b(meshes);
    for (float x : {-0.1f, 0.1f})
        b.Box(Vec3(x, 0.17f, 0.01f), Vec3(0.14f, 0.34f, 0.18f), o.suitDark);
    b.Box(Vec3(0, 0.52f, 0), Vec3(0.4f, 0.42f, 0.26f), o.suit);
    for (float x : {-0.25f, 0.25f}) b.Box(Vec3(x, 0.48f, 0.02f), Vec3(0.11f, 0.38f, 0.13f), o.suit);
    return b.Box(Vec3(0, 0.84f, 0), Vec3(0.26f, 0.24f, 0.26f), o.skin)
        .Part("cylinder_8", Vec3(0, 0.99f, -0.01f), Vec3(0.34f, 0.12f, 0.34f), o.helmet)
        .Box(Vec3(0, 0.94f, 0.15f), Vec3(0.3f, 0.03f, 0.1f), o.helmet)
        .Box(Vec3(0, 0.84f, 0.131f), Vec3(0.16f, 0.05f, 0.01f), kHazard)
        .Build();
}

}  // namespace

void AddPeopleLooks(LookRegistry& looks, MeshLibrary& meshes) {
    looks.Add("worker", WorkerLook(meshes, {kOveralls, kOverallsDark, kSafetyYellow, kSkin}));
    looks.Add("worker_golden", WorkerLook(meshes, {kGold, kGoldDeep, kWhite, kSkin}));
}

}  // namespace tw
