#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace tw {

// Sources belong to one of the two groups the player can mute.
enum class AudioGroup { Effects, Music };

// What an audio source asks of whoever makes the sound. A source's Play
// replaces its previous clip; one-shots overlap; Stop silences every sound of
// the source; Change carries new volume, pitch, loop or mute for its sounds.
struct AudioRequest {
    enum class Kind { Play, PlayOneShot, Stop, Change };

    Kind kind = Kind::Play;
    std::uint64_t sourceId = 0;
    std::string clip;  // the clip's id; empty for Stop and Change
    float volume = 1.0f;
    float pitch = 1.0f;  // below 0 plays backwards
    Vec3 position{0.0f};
    bool loop = false;
    bool muted = false;  // the source's own mute
    AudioGroup group = AudioGroup::Effects;
};

}  // namespace tw
