/*
 * Renders clips and music into memory at start-up, and servo pitches on first use, then plays them
 * through SDL_mixer channels. Each mono float buffer becomes a 16-bit stereo Sample that owns the
 * bytes its chunk points at. Channel 0 carries the music, while effects take a free one of the
 * rest. The play calls check open_ first, because the sample slots stay empty when no device was
 * opened.
 */
#include "AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"

namespace tw {

namespace {

constexpr int kRate = 44100;
constexpr int kMusicChannel = 0;

}  // namespace

AudioOutput::AudioOutput(bool enabled) {
    if (!enabled || !OpenDevice()) return;
    open_ = true;
    Mix_AllocateChannels(16);
    // Requests for channel -1 skip reserved ones, so effects share channels 1 to 15 and cannot cut
    // the music off.
    Mix_ReserveChannels(1);  // the music's own channel
    const SoundSynth synth(kRate);
    for (int i = 0; i < kSoundClipCount; ++i) {
        const std::vector<float> mono = synth.Clip(static_cast<SoundClip>(i));
        if (static_cast<SoundClip>(i) == SoundClip::Servo) servoSource_ = mono;
        clips_[static_cast<std::size_t>(i)] = MakeSample(mono);
    }
    for (std::size_t track = 0; track < music_.size(); ++track) {
        music_[track] = MakeSample(synth.Music(static_cast<int>(track)));
    }
}

AudioOutput::~AudioOutput() {
    if (!open_) return;
    // Playing channels read the samples' frames, so they stop first; Mix_FreeChunk then releases
    // the chunk but leaves the frames to their vector.
    Mix_HaltChannel(-1);
    auto release = [](std::unique_ptr<Sample>& sample) {
        if (sample) Mix_FreeChunk(sample->chunk);
    };
    std::for_each(clips_.begin(), clips_.end(), release);
    std::for_each(music_.begin(), music_.end(), release);
    for (auto& [pitch, sample] : servoByPitch_) release(sample);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::OpenDevice() {
    auto tryOpen = [] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // No format changes allowed: SDL converts, so our samples always fit.
        if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) return true;
        // Undoes the init so that a second try starts the subsystem afresh, with the driver
        // variable set in between.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    if (!tryOpen()) {
        LogWarning(std::string("no sound device (") + Mix_GetError() + "): running silently");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!tryOpen()) {
            LogWarning(std::string("even the silent audio driver failed: ") + Mix_GetError());
            return false;
        }
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name != nullptr ? name : "unknown";
    return true;
}

std::unique_ptr<AudioOutput::Sample> AudioOutput::MakeSample(const std::vector<float>& mono) const {
    auto sample = std::make_unique<Sample>();
    sample->frames.resize(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // Clamping first keeps the cast in range: 0.5 gives 16000, while 1.0 and 1.7 both give
        // 32000, below the Sint16 limit of 32767.
        const auto value = static_cast<Sint16>(std::clamp(mono[i], -1.0f, 1.0f) * 32000.0f);
        sample->frames[i * 2] = value;
        sample->frames[i * 2 + 1] = value;
    }
    // QuickLoad keeps pointing at our frames, which live as long as the sample.
    sample->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sample->frames.data()),
                                      static_cast<Uint32>(sample->frames.size() * sizeof(Sint16)));
    return sample;
}

void AudioOutput::PlaySample(Sample& sample, float volume) {
    if (sample.chunk == nullptr) return;
    // A result of -1 drops the sound, for instance when all effect channels are busy. A channel
    // keeps its last volume, so each play sets it anew.
    const int channel = Mix_PlayChannel(-1, sample.chunk, 0);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void AudioOutput::Play(SoundClip clip, float volume) {
    if (!open_ || sfxMuted_) return;
    PlaySample(*clips_[static_cast<std::size_t>(clip)], volume);
}

void AudioOutput::PlayServo(float pitch, float volume) {
    if (!open_ || sfxMuted_) return;
    // Nearby pitches share one cached sample: 1.234 becomes key 123 and is rendered at 1.23, and
    // -0.5 becomes -50.
    const int key = static_cast<int>(std::lround(pitch * 100.0f));
    auto& sample = servoByPitch_[key];
    if (!sample)
        sample = MakeSample(SoundSynth::AtPitch(servoSource_, static_cast<float>(key) / 100.0f));
    PlaySample(*sample, volume);
}

void AudioOutput::PlayMusic(int track) {
    if (!open_ || track < 0 || track >= static_cast<int>(music_.size())) return;
    Mix_PlayChannel(kMusicChannel, music_[static_cast<std::size_t>(track)]->chunk, -1);
    // A muted track still runs at volume 0, so unmuting picks it up midway.
    Mix_Volume(kMusicChannel, musicMuted_ ? 0 : MIX_MAX_VOLUME / 2);
}

float AudioOutput::Seconds(const std::unique_ptr<Sample>& sample) {
    // Two values make a frame: 88200 values are 44100 frames, or one second.
    return sample ? static_cast<float>(sample->frames.size()) / 2.0f / static_cast<float>(kRate)
                  : 0.0f;
}

float AudioOutput::ClipSeconds(SoundClip clip) const {
    return Seconds(clips_[static_cast<std::size_t>(clip)]);
}

float AudioOutput::MusicSeconds(int track) const {
    if (track < 0 || track >= static_cast<int>(music_.size())) return 0.0f;
    return Seconds(music_[static_cast<std::size_t>(track)]);
}

void AudioOutput::StopMusic() {
    if (!open_) return;
    Mix_HaltChannel(kMusicChannel);
}

void AudioOutput::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    if (open_) Mix_Volume(kMusicChannel, muted ? 0 : MIX_MAX_VOLUME / 2);
}

}  // namespace tw
