#pragma once
// Which shadow casters stand still, so that their shadows can be kept between
// frames. A caster counts as still once it has stood at the same place with
// the same mesh for a while; one that moves after that (a worker leaving its
// queue, an arm of a stand) is never still again, so that things which stop
// and go do not make the kept shadows be drawn again and again.
#include <cstdint>
#include <vector>

#include "MeshLibrary.h"
#include "platform/core/Math.h"
#include "platform/scene/ObjectId.h"

namespace tw {

class StillCasters {
public:
    static constexpr int kFramesToSettle = 60;

    // Called once a frame for each object that casts a shadow: whether it
    // counts as still this frame.
    bool Still(ObjectId id, const Mat4& world, MeshId mesh);

private:
    struct Track {
        std::uint32_t generation = 0;
        Mat4 world{0.0f};
        MeshId mesh = 0;
        int stillFrames = 0;
        bool moves = false;
    };

    std::vector<Track> tracks_;
};

}  // namespace tw
