#pragma once
// Sound through SDL_mixer. Clips are synthesised when the output opens.
// Without a usable sound card the output falls back to SDL's dummy driver
// (the game runs at the same pace, silently); with sound switched off it
// opens nothing and every call does nothing.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SoundSynth.h"

namespace tw {

class AudioOutput {
public:
    explicit AudioOutput(bool enabled);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    void Play(SoundClip clip, float volume = 1.0f);
    // The servo at a pitch; a negative pitch runs it backwards.
    void PlayServo(float pitch, float volume = 1.0f);
    void PlayMusic(int track);
    void StopMusic();
    void SetSfxMuted(bool muted) { sfxMuted_ = muted; }
    void SetMusicMuted(bool muted);

    // Seconds a sound lasts at pitch 1; 0 while closed.
    float ClipSeconds(SoundClip clip) const;
    float MusicSeconds(int track) const;

    bool open() const { return open_; }
    // "" when closed, else SDL's driver name ("dummy" when silent).
    const std::string& driver() const { return driver_; }

private:
    struct Sample {
        std::vector<Sint16> frames;  // interleaved stereo
        Mix_Chunk* chunk = nullptr;
    };
    bool OpenDevice();
    std::unique_ptr<Sample> MakeSample(const std::vector<float>& mono) const;
    static float Seconds(const std::unique_ptr<Sample>& sample);
    void PlaySample(Sample& sample, float volume);

    bool open_ = false;
    std::string driver_;
    bool sfxMuted_ = false;
    bool musicMuted_ = false;
    std::vector<float> servoSource_;
    std::array<std::unique_ptr<Sample>, kSoundClipCount> clips_;
    std::array<std::unique_ptr<Sample>, 2> music_;
    std::map<int, std::unique_ptr<Sample>> servoByPitch_;  // key: pitch in hundredths
};

}  // namespace tw
