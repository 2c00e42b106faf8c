/*
 * Turns the bus's queued requests into calls on the output. The constructor gives the bus the clip
 * lengths, PlayPending drains the queue, and Handle sorts requests by kind and then by clip. One
 * music source is remembered, so that later stop and change requests can be matched to it.
 */
#include "SoundRouter.h"

#include <array>
#include <string>
#include <utility>

#include "AudioOutput.h"
#include "platform/anim/AudioBus.h"

namespace tw {

namespace {

constexpr std::array<std::pair<std::string_view, SoundClip>, 9> kClips{{
    {"button", SoundClip::Button},
    {"coinPop", SoundClip::CoinPop},
    {"coinAdd", SoundClip::CoinAdd},
    {"lvlUp", SoundClip::LevelUp},
    {"car_sold", SoundClip::Sale},
    {"barrier", SoundClip::Barrier},
    {"welding", SoundClip::Welding},
    {"explosion", SoundClip::Explosion},
    {"servo", SoundClip::Servo},
}};
// The position here is the track number handed to PlayMusic and MusicSeconds.
constexpr std::array<std::string_view, 2> kTracks{"music_0", "music_1"};

}  // namespace

std::optional<SoundClip> SoundRouter::ClipNamed(std::string_view id) {
    for (const auto& [name, clip] : kClips) {
        if (name == id) return clip;
    }
    return std::nullopt;
}

std::optional<int> SoundRouter::TrackNamed(std::string_view id) {
    for (std::size_t i = 0; i < kTracks.size(); ++i) {
        if (kTracks[i] == id) return static_cast<int>(i);
    }
    return std::nullopt;
}

// The output is held by reference and must outlive the router.
SoundRouter::SoundRouter(AudioOutput& output) : output_(output) {
    AudioBus& bus = AudioBus::Instance();
    bus.SetListening(true);
    for (const auto& [name, clip] : kClips)
        bus.SetClipLength(std::string(name), output_.ClipSeconds(clip));
    for (std::size_t i = 0; i < kTracks.size(); ++i) {
        bus.SetClipLength(std::string(kTracks[i]), output_.MusicSeconds(static_cast<int>(i)));
    }
}

SoundRouter::~SoundRouter() { AudioBus::Instance().SetListening(false); }

void SoundRouter::PlayPending() {
    AudioBus& bus = AudioBus::Instance();
    output_.SetSfxMuted(bus.IsMuted(AudioGroup::Effects));
    for (const AudioRequest& request : bus.Drain()) Handle(request);
    // Comes after the drain, because Handle may have changed the music source or its mute.
    UpdateMusicMute();
}

void SoundRouter::Handle(const AudioRequest& request) {
    using Kind = AudioRequest::Kind;
    // Id 0 stands for no music so far, so a request carrying 0 never matches.
    const bool music = request.sourceId == musicSource_ && musicSource_ != 0;
    // Stop and change requests from sources other than the music are ignored.
    if (request.kind == Kind::Stop) {
        if (music) output_.StopMusic();
        return;
    }
    if (request.kind == Kind::Change) {
        if (music) musicSourceMuted_ = request.muted;
        return;
    }
    // Tracks are picked out before the audibility test, so a muted track still starts and can be
    // unmuted midway.
    if (const auto track = TrackNamed(request.clip)) {
        musicSource_ = request.sourceId;
        musicSourceMuted_ = request.muted;
        output_.PlayMusic(*track);
        return;
    }
    const auto clip = ClipNamed(request.clip);
    // An id in neither table is dropped without a message, as is an inaudible effect.
    if (!clip || !AudioBus::Instance().IsAudible(request)) return;
    if (*clip == SoundClip::Servo) {
        output_.PlayServo(request.pitch, request.volume);
    } else {
        output_.Play(*clip, request.volume);
    }
}

void SoundRouter::UpdateMusicMute() {
    output_.SetMusicMuted(musicSourceMuted_ || AudioBus::Instance().IsMuted(AudioGroup::Music));
}

}  // namespace tw
