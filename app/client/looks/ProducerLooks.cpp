#include <string>

#include "LookBuilder.h"
#include "Palette.h"
#include "looks/Looks.h"

namespace tw {

using namespace palette;

namespace {

// The producer's floor area, 1 x 1 about its centre (scaled to the
// building's size): a pad in a light shade of its colour, edged with it.
Look ProducerArea(MeshLibrary& meshes, int producer) {
    const Vec4 accent = kProducerAccent[static_cast<std::size_t>(producer)];
    const Vec4 pad = glm::mix(kFloor, accent, 0.18f);
    return LookBuilder(meshes)
        .Box(Vec3(0, 0.006f, 0), Vec3(1.0f, 0.012f, 1.0f), accent)
        .Box(Vec3(0, 0.008f, 0), Vec3(0.97f, 0.012f, 0.975f), pad)
        .Ground()
        .Build();
}

}  // namespace

void AddProducerLooks(LookRegistry& looks, MeshLibrary& meshes) {
    for (int p = 0; p < 9; ++p) looks.Add("producer_" + std::to_string(p), ProducerArea(meshes, p));
}

}  // namespace tw
