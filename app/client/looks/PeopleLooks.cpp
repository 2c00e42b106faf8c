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
// the helmet as the brightest part.
Look WorkerLook(MeshLibrary& meshes, const Outfit& o) {
    LookBuilder b(meshes);
    for (float x : {-0.1f, 0.1f}) {
        b.Box(Vec3(x, 0.17f, 0), Vec3(0.14f, 0.34f, 0.16f), o.suitDark)
            .Box(Vec3(x, 0.03f, 0.03f), Vec3(0.15f, 0.07f, 0.22f), kRubber);
    }
    b.Rounded(Vec3(0, 0.52f, 0), Vec3(0.4f, 0.42f, 0.26f), 0.09f, o.suit)
        .Box(Vec3(0, 0.62f, 0.131f), Vec3(0.18f, 0.12f, 0.01f), o.suitDark);
    for (float x : {-0.25f, 0.25f}) {
        b.Box(Vec3(x, 0.5f, 0.02f), Vec3(0.11f, 0.36f, 0.13f), o.suit)
            .Box(Vec3(x, 0.3f, 0.03f), Vec3(0.1f), o.skin);
    }
    return b.Sphere(Vec3(0, 0.86f, 0), Vec3(0.3f, 0.3f, 0.3f), o.skin)
        .Sphere(Vec3(0, 0.93f, -0.01f), Vec3(0.33f, 0.24f, 0.34f), o.helmet)
        .Box(Vec3(0, 0.93f, 0.15f), Vec3(0.3f, 0.03f, 0.1f), o.helmet)
        .Box(Vec3(-0.07f, 0.86f, 0.148f), Vec3(0.04f, 0.05f, 0.01f), kHazard)
        .Box(Vec3(0.07f, 0.86f, 0.148f), Vec3(0.04f, 0.05f, 0.01f), kHazard)
        .Build();
}

}  // namespace

void AddPeopleLooks(LookRegistry& looks, MeshLibrary& meshes) {
    looks.Add("worker", WorkerLook(meshes, {kOveralls, kOverallsDark, kSafetyYellow, kSkin}));
    looks.Add("worker_golden", WorkerLook(meshes, {kGold, kGoldDeep, kWhite, kSkin}));
}

}  // namespace tw
