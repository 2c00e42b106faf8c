#include "LookBuilder.h"
#include "Palette.h"
#include "looks/Looks.h"

namespace tw {

using namespace palette;

void AddEffectLooks(LookRegistry& looks, MeshLibrary& meshes) {
    // Particles: small unit-sized shapes that an effect scales and moves.
    looks.Add("particle_spark", LookBuilder(meshes).Box(Vec3(0), Vec3(0.08f), Glow(0xFFC24D)).Build());
    looks.Add("particle_smoke", LookBuilder(meshes).Sphere(Vec3(0), Vec3(0.4f), Vec4(0.85f, 0.86f, 0.88f, 0.55f)).Build());
    looks.Add("particle_coin", LookBuilder(meshes)
                                   .Cylinder(Vec3(0), 0.18f, 0.05f, kGold, Vec3(90, 0, 0))
                                   .Cylinder(Vec3(0), 0.12f, 0.06f, kGoldDeep, Vec3(90, 0, 0))
                                   .Build());
    // Paint mist and confetti take the object's tint.
    looks.Add("particle_paint", LookBuilder(meshes).Sphere(Vec3(0), Vec3(0.2f), Vec4(1.0f, 1.0f, 1.0f, 0.8f)).Tinted().Build());
    looks.Add("particle_confetti", LookBuilder(meshes).Box(Vec3(0), Vec3(0.12f, 0.02f, 0.08f), kRed).Tinted().Build());
}

}  // namespace tw
