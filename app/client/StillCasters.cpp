/*
 * Tracks casters by slot index and reports one still after 60 unchanged calls, unless it has moved
 * after settling.
 */
#include "StillCasters.h"

namespace tw {

bool StillCasters::Still(ObjectId id, const Mat4& world, MeshId mesh) {
    if (id.index >= tracks_.size()) tracks_.resize(id.index + 1);
    Track& track = tracks_[id.index];
    // A reused slot starts afresh, without the old object's moves flag.
    if (track.generation != id.generation) {
        track = Track{id.generation, world, mesh, 0, false};
        return false;
    }
    if (track.world != world || track.mesh != mesh) {
        // Must read stillFrames before the reset below.
        track.moves = track.moves || track.stillFrames >= kFramesToSettle;
        track.world = world;
        track.mesh = mesh;
        track.stillFrames = 0;
        return false;
    }
    if (track.stillFrames < kFramesToSettle) ++track.stillFrames;
    return !track.moves && track.stillFrames >= kFramesToSettle;
}

}  // namespace tw
