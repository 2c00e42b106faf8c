#pragma once
// Makes the sounds the scene's audio sources ask for: once a frame it drains
// the AudioBus into the AudioOutput. Clip ids are the game's: "music_0" and
// "music_1" are the two tracks, "servo" plays at the source's pitch, the rest
// name synthesised clips. The bus's group mutes (the sound settings) and each
// source's own mute are honoured; a muted music track keeps running silently.
#include <cstdint>
#include <optional>
#include <string_view>

#include "SoundSynth.h"
#include "platform/anim/AudioRequest.h"

namespace tw {

class AudioOutput;

class SoundRouter {
public:
    // Starts the bus listening and tells it how long each clip lasts.
    explicit SoundRouter(AudioOutput& output);
    ~SoundRouter();
    SoundRouter(const SoundRouter&) = delete;
    SoundRouter& operator=(const SoundRouter&) = delete;

    void PlayPending();

    static std::optional<SoundClip> ClipNamed(std::string_view id);
    static std::optional<int> TrackNamed(std::string_view id);

private:
    void Handle(const AudioRequest& request);
    void UpdateMusicMute();

    AudioOutput& output_;
    std::uint64_t musicSource_ = 0;
    bool musicSourceMuted_ = false;
};

}  // namespace tw
